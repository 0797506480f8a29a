/*
 * Starts an InternalDataPool over files that a test writes first, changes records through it and
 * compares the save file's text with what is expected. Inputs such as language, frameSize and
 * makeTable are fixture members and are set before startPool, whose argument lists the ids of the
 * tables to create. saveControl counts the writes of the save and can make the next one fail. The
 * pool writes when a record is set, in saveObserve and when it is destroyed, so pool.reset()
 * stands for a shutdown.
 */
#include "DataPoolFixture.h"

#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::test {
namespace {

// A table that writes the records a test gives it, each with its own setLocalData, when it saves.
class RecordsTable : public GameDataObserve {
public:
    RecordsTable(int id, int records) : GameDataObserve(id), records(records) {}
    void loadGameData(InternalDataPool*) override {}
    void saveGameData(InternalDataPool* pool) override
    {
        // The number written runs on over the saves instead of starting again: with four records
        // the first save writes 1 to 4 and the second 5 to 8, so the file shows which round it
        // came from.
        for (int i = 0; i < records; ++i) {
            pool->setLocalData("record" + std::to_string(getObserveID()), "value" + std::to_string(i), ++saves);
        }
    }

private:
    int records;
    int saves = 0;
};

class InternalDataPoolTest : public DataPoolTest {
protected:
    // The save file without the blank lines the XML library puts between records.
    std::string savedLines() const
    {
        std::string lines;
        for (char c : readSave()) {
            // A newline stays only when it ends a line with text, so two in a row become one.
            // Indentation is kept, and nested records still compare exactly.
            if (c != '\n' || (!lines.empty() && lines.back() != '\n')) {
                lines += c;
            }
        }
        return lines;
    }

    void useRecordTables(int records)
    {
        makeTable = [records](int id) -> GameDataObserve* { return new RecordsTable(id, records); };
    }
};

TEST_F(InternalDataPoolTest, LanguageCodesPickTheirFolderAndOthersAreEnglish)
{
    struct Case {
        gfx::Language device;
        const char* folder;
        int stored;
    };
    for (const Case& c : {Case{gfx::Language::Korean, "kor/", 7}, Case{gfx::Language::Japanese, "jpn/", 8},
                          Case{gfx::Language::English, "eng/", 0}, Case{gfx::Language::Other, "eng/", 0},
                          Case{static_cast<gfx::Language>(3), "eng/", 0}}) {
        language = c.device;
        InternalDataPool& data = startPool({});
        EXPECT_EQ(data.getLanguageFolder(), c.folder);
        EXPECT_EQ(data.getLanguage(), c.stored);
        EXPECT_EQ(data.getResourcePathWithNationFolder(), resourceRoot() + c.folder);
    }
}

TEST_F(InternalDataPoolTest, FrameWiderThan320PixelsTakesTheLargeArtAtScale2)
{
    struct Case {
        float width;
        const char* folder;
        float scale;
    };
    // 320 and 321 stand on the two sides of the limit: 320 still gets the small art, and one pixel
    // more gets ipad/ at scale 2.
    for (const Case& c : {Case{320, "iphonehd/", 1.0f}, Case{321, "ipad/", 2.0f}, Case{768, "ipad/", 2.0f}}) {
        frameSize = {c.width, 480};
        InternalDataPool& data = startPool({});
        EXPECT_EQ(data.getResolutionFolder(), c.folder) << c.width;
        EXPECT_EQ(gfx::Director::getInstance()->getContentScaleFactor(), c.scale) << c.width;
        EXPECT_EQ(data.getFrameWidth(), static_cast<int>(c.width));
    }
}

TEST_F(InternalDataPoolTest, SearchPathsGoResolutionThenLanguageThenSoundOnceEach)
{
    const std::vector<std::string> expected = {resourceRoot() + "ipad/", resourceRoot() + "eng/ipad/",
                                               resourceRoot() + "sound/"};
    startPool({});
    gfx::FileUtils& files = *gfx::Director::getInstance()->getServices()->fileUtils;
    EXPECT_EQ(files.getSearchPaths(), expected);
    // A second pool over the same engine files.
    pool.reset();
    InternalDataPool::Setup again;
    again.tables = {};
    pool = InternalDataPool::create(std::move(again));
    // The search paths belong to the file utilities, which outlive the first pool, so the second
    // one finds its three folders already listed and must not add them again.
    EXPECT_EQ(files.getSearchPaths(), expected);
}

TEST_F(InternalDataPoolTest, SaveRecordShadowsLocalizedEntryOfTheSameName)
{
    // soundinfo stands in both files, as text here and with an attribute in the save. Finding the
    // attribute below therefore proves that the save's record was returned.
    writeData("localizedData.sm", std::string(kDeclaration) + "<ISO>en</ISO><MSG_1>Unlock for %d Gold</MSG_1><soundinfo>text</soundinfo>");
    writeSave(std::string(kDeclaration) + "<soundinfo sound_effect=\"true\"/>");
    InternalDataPool& data = startPool({});
    EXPECT_EQ(data.getCountryCode(), "en");
    EXPECT_EQ(data.getLocalColum("MSG_1")->getValue(), "Unlock for %d Gold");
    ASSERT_NE(data.getLocalColum("soundinfo")->getAttributeValue("sound_effect"), nullptr);
    EXPECT_EQ(data.getLocalColum("unknown"), nullptr);
}

TEST_F(InternalDataPoolTest, PackagedTextsWinOverTheWritableCopyWhoseOwnEntriesSurvive)
{
    writeData("localizedData.sm", std::string(kDeclaration) + "<MSG_1>packaged</MSG_1>");
    folder.write("writable/puzzle/eng/localizedData.sm", std::string(kDeclaration) + "<MSG_1>copy</MSG_1><MSG_2>only in copy</MSG_2>");
    InternalDataPool& data = startPool({});
    EXPECT_EQ(data.getLocalColum("MSG_1")->getValue(), "packaged");
    EXPECT_EQ(data.getLocalColum("MSG_2")->getValue(), "only in copy");
}

TEST_F(InternalDataPoolTest, OneAttributeOnAnEmptySaveWritesTheDeclarationAndOneRecord)
{
    InternalDataPool& data = startPool({});
    data.setLocalData("soundinfo", "sound_music", false);
    EXPECT_EQ(readSave(), std::string(kDeclaration) + "<soundinfo sound_music=\"false\"/>\n");
}

TEST_F(InternalDataPoolTest, RecordsAreWrittenInNameOrderAndUnknownOnesComeBackUnchanged)
{
    const std::string unknown = "<zzfuture a=\"1\">\n    <child b=\"2\">text</child>\n</zzfuture>\n";
    writeSave(std::string(kDeclaration) + unknown + "<soundinfo sound_music=\"true\"/>\n");
    InternalDataPool& data = startPool({});
    data.setLocalData("QuestInfo", "successcount", 3);
    data.setLocalData("gameinfomation", "gold", 10);
    // The order is by character code, so the capital Q puts QuestInfo before gameinfomation, and
    // zzfuture moves from first place in the old file to last.
    EXPECT_EQ(savedLines(), std::string(kDeclaration) + "<QuestInfo successcount=\"3\"/>\n<gameinfomation gold=\"10\"/>\n" +
                              "<soundinfo sound_music=\"true\"/>\n" + unknown);
}

TEST_F(InternalDataPoolTest, ValueOverloadsWriteTheirTexts)
{
    InternalDataPool& data = startPool({});
    data.setLocalData("a", std::string("text"));
    // A literal needs its own const char* overload. Without one, C++ prefers the pointer-to-bool
    // conversion over building a std::string, and "chars" would be saved as true.
    data.setLocalData("b", "chars");
    data.setLocalData("c", 1.5f);
    data.setLocalData("d", -7);
    data.setLocalData("e", true);
    data.setLocalData("f", "x", 0.25f);
    EXPECT_EQ(savedLines(), std::string(kDeclaration) + "<a>text</a>\n<b>chars</b>\n<c>1.500000</c>\n<d>-7</d>\n<e>true</e>\n" +
                              "<f x=\"0.250000\"/>\n");
}

TEST_F(InternalDataPoolTest, SaveWithoutDeclarationKeepsItsFirstRecord)
{
    writeSave("<!-- edited by hand --><QuestInfo successcount=\"4\"/><soundinfo sound_music=\"true\"/>");
    InternalDataPool& data = startPool({});
    ASSERT_NE(data.getLocalColum("QuestInfo"), nullptr);
    EXPECT_EQ(data.getLocalColum("QuestInfo")->getAttributeValue("successcount")->getInt(), 4);
    EXPECT_NE(data.getLocalColum("soundinfo"), nullptr);
}

TEST_F(InternalDataPoolTest, ShutdownAndBackgroundSaveEachWriteOnce)
{
    useRecordTables(4);
    startPool({1, 2, 3});
    // Starting may already have written, so the count begins here. Three tables with four records
    // make twelve setLocalData calls per save, which still have to end in one write.
    saveControl.writes = 0;
    pool->saveObserve();
    EXPECT_EQ(saveControl.writes, 1);
    pool.reset();
    EXPECT_EQ(saveControl.writes, 2);
    // Values 5 to 8 come from the second round of saves, so the shutdown asked the tables again
    // and did not just write the old records.
    EXPECT_NE(readSave().find("<record3 value0=\"5\" value1=\"6\" value2=\"7\" value3=\"8\"/>"), std::string::npos) << readSave();
}

TEST_F(InternalDataPoolTest, FailedWriteStaysDirtyAndTheNextChangeWritesEverything)
{
    InternalDataPool& data = startPool({});
    data.setLocalData("a", "x", 1);
    // One write fails, the one that setting b causes. The file keeps its last good content while b
    // waits in memory, and setting c then writes both.
    saveControl.failing = 1;
    data.setLocalData("b", "y", 2);
    EXPECT_TRUE(data.isSaveDirty());
    EXPECT_EQ(readSave(), std::string(kDeclaration) + "<a x=\"1\"/>\n");
    data.setLocalData("c", "z", 3);
    EXPECT_FALSE(data.isSaveDirty());
    EXPECT_EQ(savedLines(), std::string(kDeclaration) + "<a x=\"1\"/>\n<b y=\"2\"/>\n<c z=\"3\"/>\n");
}

TEST_F(InternalDataPoolTest, FailedWriteIsRetriedByTheBackgroundSave)
{
    InternalDataPool& data = startPool({});
    saveControl.failing = 1;
    EXPECT_FALSE(data.saveData());
    data.getSaveRecord("a")->setAttributeValue("x", 1);
    // This pool has no tables, so the write has to come from the pool's own unsaved state and not
    // from a table setting its records.
    pool->saveObserve();
    EXPECT_FALSE(data.isSaveDirty());
    EXPECT_EQ(readSave(), std::string(kDeclaration) + "<a x=\"1\"/>\n");
}

} // namespace
} // namespace qv::test
