/*
 * Pins down how XML text turns into a tree of XMLColum nodes, and how that tree is edited,
 * printed, saved and loaded again. The cases on text mostly go through parse(), which reports a
 * failure unless the text loads, and then look at the nodes, attributes and printed form. The
 * cases on files take a scratch folder from their fixture, write small files there and load them
 * by path. One of them also installs engine services in the shared Director, and has to destroy
 * that instance again before it ends.
 */
#include "Data/Xml/XMLParser.h"

#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Resources/FileUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace qv {
namespace {

// Uses EXPECT because the ASSERT macros return without a value and so can't stand in a function
// that returns something. A failed load is reported but the document still comes back, so callers
// check for null before they follow a column.
std::unique_ptr<XMLParser> parse(const std::string& text)
{
    auto document = std::make_unique<XMLParser>();
    EXPECT_EQ(document->loadText(text.data(), text.size()), XMLParser::LoadResult::Loaded) << text;
    return document;
}

// A scratch folder removed after the test.
class XMLFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name together keep the folders apart when several test
        // processes run at once, so one test's clean-up can't remove another's files.
        mFolder = std::filesystem::temp_directory_path() /
                  ("xmlmodel-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = (mFolder / name).string();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned. Binary mode keeps the line ends exactly as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string pathOf(const std::string& name) const { return (mFolder / name).string(); }

    std::filesystem::path mFolder;
};

TEST(XMLModelTest, LaterTextWinsAndElementsBecomeChildren)
{
    // The element's text comes in two runs, "hi" before the child and "yo" after it. The value is
    // the last run, not the two joined, and the child is counted apart from the text.
    auto document = parse(R"(<a x="1">hi<b/>yo</a>)");
    XMLColum* a = document->getColum("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getString(), "yo");
    EXPECT_EQ(a->getAttributes().size(), 1u);
    EXPECT_EQ(a->getAttributeValue("x")->getString(), "1");
    ASSERT_EQ(a->size(), 1u);
    EXPECT_EQ(a->getData(0)->getName(), "b");
    EXPECT_EQ(a->getData(0)->getParent(), a);
    EXPECT_EQ(a->getKind(), XMLColum::KIND_ELEMENT);
}

TEST(XMLModelTest, DeclarationKeepsItsThreePartsInOrder)
{
    auto document = parse("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<soundinfo sound_music=\"false\"/>");
    XMLColum* declaration = document->getData(0);
    ASSERT_NE(declaration, nullptr);
    EXPECT_EQ(declaration->getKind(), XMLColum::KIND_DECLARATION);
    EXPECT_EQ(declaration->getName(), "xmlinfo");
    ASSERT_EQ(declaration->getAttributes().size(), 3u);
    EXPECT_EQ(declaration->getAttributes().getData(0)->getName(), "version");
    EXPECT_EQ(declaration->getAttributes().getData(0)->getString(), "1.0");
    EXPECT_EQ(declaration->getAttributes().getData(1)->getString(), "utf-8");
    // The source has no standalone part, yet the declaration holds a third attribute for it with
    // an empty value. Code may therefore count on three entries, while printing leaves the empty
    // one out.
    EXPECT_EQ(declaration->getAttributes().getData(2)->getName(), "standalone");
    EXPECT_EQ(declaration->getAttributes().getData(2)->getString(), "");

    const std::string saved = document->print();
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix: the declaration must come before anything else in the output.
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << saved;
    EXPECT_EQ(saved.find("standalone"), std::string::npos) << saved;
}

TEST(XMLModelTest, SettingAnAttributeAppendsOrReplacesInPlace)
{
    XMLColum column(nullptr, "gameinfomation", std::string());
    column.setAttributeValue("gold", 10);
    column.setAttributeValue("n", 3);
    EXPECT_EQ(column.getAttributes().getData(1)->getName(), "n");
    EXPECT_EQ(column.getAttributeValue("n")->getString(), "3");

    // Six calls with five different names give five attributes: this second "gold" overwrites the
    // value at index 0 instead of adding an entry at the end.
    column.setAttributeValue("gold", 250);
    column.setAttributeValue("rate", 1.5f);
    column.setAttributeValue("tutorial", true);
    // A string literal converts to bool more readily than to std::string. Without an overload of
    // its own for C strings this call could pick the bool one and store "true".
    column.setAttributeValue("name", "Ria");
    ASSERT_EQ(column.getAttributes().size(), 5u);
    EXPECT_EQ(column.getAttributes().getData(0)->getName(), "gold") << "a replaced attribute keeps its place";
    EXPECT_EQ(column.getAttributeValue("gold")->getString(), "250");
    EXPECT_EQ(column.getAttributeValue("rate")->getString(), "1.500000");
    EXPECT_EQ(column.getAttributeValue("tutorial")->getString(), "true");
    EXPECT_EQ(column.getAttributeValue("name")->getString(), "Ria");

    column.deleteAttributeValue("gold");
    // Deleting a name that isn't there changes nothing, so the two deletions take the count from
    // five to four.
    column.deleteAttributeValue("absent");
    EXPECT_EQ(column.getAttributeValue("gold"), nullptr);
    EXPECT_EQ(column.getAttributes().size(), 4u);
}

TEST(XMLModelTest, TypedValuesConvertToAndFromText)
{
    XMLValue value("v", 2.0f);
    EXPECT_EQ(value.getString(), "2.000000");
    EXPECT_FLOAT_EQ(value.getFloat(), 2.0f);
    value.setValue(-17);
    EXPECT_EQ(value.getString(), "-17");
    value.setValue(false);
    EXPECT_EQ(value.getString(), "false");

    // Only the exact lower-case word counts as true. Other capitals, a trailing space, "1" and the
    // empty text all read as false, so a hand-edited file has to use the very spelling that
    // setValue writes.
    const struct {
        const char* text;
        bool expected;
    } booleans[] = {{"true", true}, {"TRUE", false}, {"True", false}, {"1", false}, {"true ", false}, {"", false}};
    for (const auto& c : booleans) {
        EXPECT_EQ(XMLValue("b", std::string(c.text)).getBoolean(), c.expected) << '"' << c.text << '"';
    }
}

TEST(XMLModelTest, IntegersReadTheLeadingNumberWithinBounds)
{
    // Reading skips leading blanks, takes a sign and digits, and stops at the first other
    // character: "12abc" gives 12 and "3.9" gives 3. Text with no leading number gives 0, and
    // numbers too large for an int end at the nearest limit instead of wrapping round.
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"", 0},           {"abc", 0},           {"12abc", 12},          {"-5", -5},
        {" 7", 7},         {"+8", 8},            {"2147483647", INT_MAX}, {"99999999999", INT_MAX},
        {"-2147483648", INT_MIN}, {"-99999999999", INT_MIN}, {"3.9", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XMLValue("n", std::string(c.text)).getInt(), c.expected) << '"' << c.text << '"';
    }
}

TEST(XMLModelTest, ColumnLookupAndDeletion)
{
    auto document = parse("<list><item>a</item><item>b</item><other/></list>");
    XMLColum* list = document->getColum("list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getColum("item")->getString(), "a");
    EXPECT_EQ(list->getColum("missing"), nullptr);

    // With two columns of the same name, lookup and deletion both take the first. Removing "a"
    // makes "b" the one found, and the list goes from three children to two.
    list->deleteColum("item");
    EXPECT_EQ(list->getColum("item")->getString(), "b");
    list->deleteColum("missing");
    EXPECT_EQ(list->size(), 2u);

    document->deleteColum("list");
    EXPECT_TRUE(document->empty());
}

TEST(XMLModelTest, PoppedColumnsOutliveTheirDocument)
{
    XMLColum* kept = nullptr;
    {
        auto document = parse("<?xml version=\"1.0\"?><QuestInfo done=\"2\"><part/></QuestInfo>");
        // Columns come off the front in document order, so the declaration has to be popped before
        // QuestInfo. A popped column belongs to the caller, hence the delete here and the one at
        // the end, after the document itself is gone.
        delete document->pop();  // the declaration
        kept = document->pop();
    }
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getName(), "QuestInfo");
    EXPECT_EQ(kept->getAttributeValue("done")->getInt(), 2);
    EXPECT_EQ(kept->size(), 1u);
    delete kept;
}

TEST(XMLModelTest, CommentsSurviveAndUnknownNodesAreNotWritten)
{
    // The DOCTYPE still takes a place in the tree and shifts the indexes after it, though it isn't
    // printed. Loading and saving therefore drops it.
    auto document = parse("<!DOCTYPE save><!-- kept --><soundinfo/>");
    ASSERT_EQ(document->size(), 3u);
    EXPECT_EQ(document->getData(0)->getKind(), XMLColum::KIND_UNKNOWN);
    EXPECT_EQ(document->getData(1)->getKind(), XMLColum::KIND_COMMENT);
    EXPECT_EQ(document->getData(1)->getName(), " kept ");

    const std::string saved = document->print();
    EXPECT_EQ(saved.find("DOCTYPE"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<!-- kept -->"), std::string::npos) << saved;
}

TEST(XMLModelTest, SavedTextReadsBackToTheSameText)
{
    const std::string source =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<campaigninfo stage=\"12\" campaigncomplain=\"false\">\n"
        "    <map index=\"1\" clear=\"true\"/>\n"
        "    <map index=\"2\">note &amp; more</map>\n"
        "</campaigninfo>\n"
        "<soundinfo sound_effect=\"true\" sound_music=\"false\"/>\n";
    // The first printed text is compared with the second, not with the source, so printing is free
    // to lay out the text its own way as long as a further round changes nothing.
    const std::string once = parse(source)->print();
    const std::string twice = parse(once)->print();
    EXPECT_EQ(once, twice);

    auto reread = parse(once);
    XMLColum* campaign = reread->getColum("campaigninfo");
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->getString(), "") << "whitespace between elements is not a value";
    ASSERT_EQ(campaign->size(), 2u);
    EXPECT_EQ(campaign->getData(1)->getString(), "note & more");
}

TEST(XMLModelTest, MalformedTextLeavesTheDocumentAsItWas)
{
    // The last two entries that contain "<a>" or "<a/>" at the start are sound up to a point and
    // then break off. They show that a load which fails late adds none of the columns it had
    // already read.
    const char* malformed[] = {"<a><b></a>", "<a x=\"1></a>", "", "just text <", "<a></a><b>", "<a/><!-- open"};
    for (const char* text : malformed) {
        auto document = parse("<kept/>");
        EXPECT_EQ(document->loadText(text, std::strlen(text)), XMLParser::LoadResult::Unparseable) << text;
        ASSERT_EQ(document->size(), 1u) << text;
        EXPECT_EQ(document->getData(0)->getName(), "kept");
    }
}

TEST_F(XMLFileTest, LoadingAppendsAndTellsMissingFromDamaged)
{
    XMLParser document;
    EXPECT_EQ(document.loadFile(pathOf("absent.sm")), XMLParser::LoadResult::Missing);
    EXPECT_EQ(document.loadFile(write("empty.sm", "")), XMLParser::LoadResult::Unparseable);
    // The declaration in this file is complete and only the element after it is cut off. The
    // document must still be empty afterwards, so a damaged file leaves no half-loaded tree.
    EXPECT_EQ(document.loadFile(write("cut.sm", "<?xml version=\"1.0\"?><gameinfomation gold=\"1")),
              XMLParser::LoadResult::Unparseable);
    EXPECT_TRUE(document.empty());

    EXPECT_EQ(document.loadFile(write("one.sm", "<a/>")), XMLParser::LoadResult::Loaded);
    EXPECT_EQ(document.loadFile(write("two.sm", "<b/>")), XMLParser::LoadResult::Loaded);
    ASSERT_EQ(document.size(), 2u);
    EXPECT_EQ(document.getData(1)->getName(), "b");
}

TEST_F(XMLFileTest, NamesTheSystemCannotOpenAreReadThroughTheEnginesFiles)
{
    // The files lie in a subfolder while the loads below use bare names, so opening the name
    // directly finds nothing and the search path "eng" has to supply the folder.
    std::filesystem::create_directories(mFolder / "eng");
    write("eng/stageinfo.sm", "<stageinfo count=\"50\"/>");
    write("eng/broken.sm", "<stageinfo count=");
    {
        auto services = std::make_unique<gfx::Services>();
        services->fileUtils = std::make_unique<gfx::FileUtils>(mFolder.string(), pathOf("writable"));
        services->fileUtils->setSearchPaths({"eng"});
        gfx::Director::getInstance()->setServices(std::move(services));
    }
    struct Case {
        const char* path;
        XMLParser::LoadResult result;
    };
    const Case cases[] = {
        {"stageinfo.sm", XMLParser::LoadResult::Loaded},       // found through the search paths
        {"broken.sm", XMLParser::LoadResult::Unparseable},     // found, but damaged
        {"questinfo.sm", XMLParser::LoadResult::Missing},      // found nowhere
    };
    for (const Case& c : cases) {
        XMLParser document;
        EXPECT_EQ(document.loadFile(c.path), c.result) << c.path;
        EXPECT_EQ(document.empty(), c.result != XMLParser::LoadResult::Loaded) << c.path;
    }
    // The file is still on disk at this point, so Missing shows that the lookup depends on the
    // installed services. Destroying the instance also keeps later tests from using search paths
    // into a removed folder.
    gfx::Director::destroyInstance();
    XMLParser document;
    EXPECT_EQ(document.loadFile("stageinfo.sm"), XMLParser::LoadResult::Missing) << "no engine files to ask";
}

TEST_F(XMLFileTest, SavedFileLoadsBackEqual)
{
    XMLParser document;
    // The columns are made with new and not deleted here, because the document owns them once they
    // are inserted.
    auto* declaration = new XMLColum(nullptr);
    declaration->setKind(XMLColum::KIND_DECLARATION);
    declaration->setAttributeValue("version", "1.0");
    declaration->setAttributeValue("encoding", "utf-8");
    // Mirrors what the parser builds for a declaration without this part, so the tree made by hand
    // and the one read back have the same shape.
    declaration->setAttributeValue("standalone", "");
    document.insertData(declaration);
    auto* record = new XMLColum(nullptr, "soundinfo", std::string());
    record->setAttributeValue("sound_music", false);
    document.insertData(record);

    const std::string path = pathOf("clientSaveData.sm");
    ASSERT_TRUE(document.saveFile(path));

    XMLParser reread;
    ASSERT_EQ(reread.loadFile(path), XMLParser::LoadResult::Loaded);
    EXPECT_EQ(reread.print(), document.print());
    EXPECT_FALSE(reread.getColum("soundinfo")->getAttributeValue("sound_music")->getBoolean());

    // Saving doesn't create folders that are missing from the path; it reports false.
    EXPECT_FALSE(document.saveFile(pathOf("no-such-folder/save.sm")));
}

} // namespace
} // namespace qv
