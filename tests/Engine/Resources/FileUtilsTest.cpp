/*
 * Resolves names and reads whole files against two temporary folders, one laid out as a resource
 * root and one holding the writable folder. The fixture sets no search paths, so a test sets the
 * ones it needs and then asks for short names. The reading calls take the same short names as
 * fullPathForFilename, so resolving and reading are checked together.
 */
#include "Engine/Resources/FileUtils.h"

#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

// A packaged tree as the game sets it up: resolution folder, language + resolution folder,
// sound folder, with some names in several of them.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These files hold the name of their folder as content, so a read alone tells which copy
        // was chosen.
        root.write("ipad/button.png", "ipad");
        root.write("eng/ipad/button.png", "eng/ipad");
        root.write("eng/ipad/title.png", "eng/ipad");
        root.write("sound/button1.wav", "sound");
        root.write("data.sm", "root");
        root.write("ipad/data.sm", "ipad");
    }

    // Members are built in this order: files takes its paths from both folders, so they must be
    // declared first, and they outlive it.
    test::TempFolder root;
    test::TempFolder writable;
    FileUtils files{root.path(), writable.path("save")};
};

TEST_F(FileUtilsTest, RootsKeepATrailingSlashAndTheWritableFolderIsMade)
{
    EXPECT_EQ(files.getResourceRoot(), root.path() + "/");
    EXPECT_EQ(files.getWritablePath(), writable.path("save") + "/");
    EXPECT_TRUE(std::filesystem::is_directory(writable.path("save")));
    // An empty name resolves to the root folder itself, yet isFileExist("") is false because that
    // is a folder.
    EXPECT_EQ(files.fullPathForFilename(""), root.path() + "/");
}

TEST_F(FileUtilsTest, SearchPathsAreTriedInTheOrderSetThenTheRoot)
{
    // One path is given with a trailing slash and two without; both spellings must resolve alike.
    files.setSearchPaths({"ipad", "eng/ipad/", "sound"});
    struct Case {
        const char* name;
        const char* foundIn; // "" = not found
    };
    const Case cases[] = {
        {"button.png", "ipad/"},    // in the first and the second: the first wins
        {"title.png", "eng/ipad/"}, // only in the second
        {"button1.wav", "sound/"},
        {"data.sm", "ipad/"}, // a search path comes before the root
        {"missing.png", nullptr},
    };
    for (const Case& c : cases) {
        // For data.sm this builds root + "/" + "ipad/" + "data.sm"; a null foundIn expects an
        // empty string.
        const std::string expected = c.foundIn != nullptr ? root.path() + "/" + c.foundIn + c.name : "";
        EXPECT_EQ(files.fullPathForFilename(c.name), expected) << c.name;
        EXPECT_EQ(files.isFileExist(c.name), c.foundIn != nullptr) << c.name;
    }

    // Setting replaces the whole list. With ipad gone, button.png comes from eng/ipad, and
    // data.sm, which that folder lacks, falls through to the root.
    files.setSearchPaths({"eng/ipad"});
    EXPECT_EQ(files.fullPathForFilename("button.png"), root.path("eng/ipad/button.png"));
    EXPECT_EQ(files.fullPathForFilename("data.sm"), root.path("data.sm")) << "the root comes last";
    files.addSearchPath("ipad");
    // Paths come back absolute and with a slash, in the order added; the root is searched but not
    // listed.
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{root.path("eng/ipad/"), root.path("ipad/")}));
}

TEST_F(FileUtilsTest, AbsolutePathsAndAbsoluteSearchPathsAreTakenAsTheyAre)
{
    const test::TempFolder elsewhere;
    const std::string outside = elsewhere.write("extra/font.fnt", "x");
    EXPECT_EQ(files.fullPathForFilename(outside), outside);
    EXPECT_TRUE(files.isFileExist(outside));
    EXPECT_FALSE(files.isFileExist(elsewhere.path("nothing")));

    files.addSearchPath(elsewhere.path("extra"));
    EXPECT_EQ(files.fullPathForFilename("font.fnt"), outside);
}

TEST_F(FileUtilsTest, FoldersAreNotFiles)
{
    EXPECT_FALSE(files.isFileExist("ipad"));
    EXPECT_FALSE(files.getFileData("ipad").has_value());
    EXPECT_FALSE(files.isFileExist(""));
}

TEST_F(FileUtilsTest, WholeFileReadIsBinaryAndResolvesNames)
{
    // The length is given because the ninth byte is zero, where a plain C string would end. The
    // line-ending bytes would change under any text conversion.
    const std::string bytes("\x89PNG\r\n\x1a\n\0\x01\xff", 11);
    root.write("ipad/binary.png", bytes);
    files.setSearchPaths({"ipad"});

    const auto data = files.getFileData("binary.png");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(std::string(data->begin(), data->end()), bytes);
    // An absolute path skips the search: ipad is a search path and has its own data.sm, but the
    // root's copy is read.
    EXPECT_EQ(files.getStringFromFile(root.path("data.sm")), "root");
    EXPECT_EQ(files.getFileData("missing.png"), std::nullopt);

    root.write("ipad/empty.sm", "");
    // An empty file gives a present but empty vector, which callers can tell from the nullopt of a
    // missing one.
    EXPECT_EQ(files.getFileData("empty.sm"), std::vector<unsigned char>{});
}

TEST_F(FileUtilsTest, WholeFileReadKeepsToItsLimit)
{
    root.write("ipad/big.sm", std::string(100, 'x'));
    files.setSearchPaths({"ipad"});
    // The limit is inclusive: 100 bytes are refused at 99 and read at 100.
    EXPECT_EQ(files.getFileData("big.sm", 99), std::nullopt);
    EXPECT_EQ(files.readFile("big.sm", 99).failure, FileReader::Failure::TooLarge);
    EXPECT_EQ(files.getFileData("big.sm", 100)->size(), 100u);
    EXPECT_EQ(files.readFile("missing.sm").failure, FileReader::Failure::Missing);
}

// Without a folder of its own the run writes nowhere: the working folder is never taken instead.
TEST_F(FileUtilsTest, AWritableFolderThatCannotBeHadLeavesTheRunWithoutOne)
{
    const std::string aFile = writable.write("taken", "a file, not a folder");
    for (const std::string& path : {std::string(), aFile, aFile + "/below"}) {
        const FileUtils without(root.path(), path);
        EXPECT_EQ(without.getWritablePath(), "") << path;
        EXPECT_FALSE(without.hasWritablePath()) << path;
    }
    EXPECT_TRUE(files.hasWritablePath());
}

TEST_F(FileUtilsTest, ARelativeRootIsFixedAgainstTheWorkingFolder)
{
    FileUtils relative(std::filesystem::relative(root.path()).string(), writable.path("other"));
    EXPECT_EQ(relative.getResourceRoot(), root.path() + "/");

    relative.setSearchPaths({"ipad"});
    const std::string resolved = relative.fullPathForFilename("button.png");
    EXPECT_EQ(resolved, root.path("ipad/button.png"));
    // Resolving twice must change nothing, so the root has to be absolute by the time it is joined
    // to a name.
    EXPECT_EQ(relative.getStringFromFile(resolved), "ipad") << "a resolved path must read back";
}

} // namespace
} // namespace gfx
