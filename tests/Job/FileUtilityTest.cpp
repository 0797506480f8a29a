/*
 * Checks the existence test, folder making and folder moving of the file helpers against real
 * files in temporary folders. The helpers answer C-style: 1 or 0 for existence, 0 or -1 for making
 * or entering a folder. Existence has two sources, opening the path itself and asking the engine's
 * files; one test installs the engine's files and the next leaves them out, so each source is seen
 * at work.
 */
#include "Job/FileUtility.h"

#include "Support/TempFolder.h"

#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Resources/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace qv::test {
namespace {

using gfx::test::TempFolder;

class FileUtilityTest : public ::testing::Test {
protected:
    // The engine's files hang on the director, which outlives a test. Destroying it here keeps
    // them from the next test, and the body runs before the two folders, being members, are
    // destroyed.
    ~FileUtilityTest() override { gfx::Director::destroyInstance(); }

    // The engine's files with `root` as the packaged resources and "packs" as a search path.
    void installFiles(const std::string& root)
    {
        auto services = std::make_unique<gfx::Services>();
        services->fileUtils = std::make_unique<gfx::FileUtils>(root, writable.path());
        // With this search path "packaged.png" resolves to packs/packaged.png under `root`.
        services->fileUtils->setSearchPaths({"packs"});
        gfx::Director::getInstance()->setServices(std::move(services));
    }

    TempFolder folder;
    TempFolder writable;
};

TEST_F(FileUtilityTest, AFileExistsWhenItOpensOrTheEnginesFilesFindIt)
{
    const std::string direct = folder.write("plain.sm", "<a/>");
    folder.write("packs/packaged.png", "png");
    folder.write("empty.sm", "");
    std::filesystem::create_directories(folder.path("adir"));
    ASSERT_EQ(::mkfifo(folder.path("pipe").c_str(), 0644), 0);
    // The link's target opens and reads without end, so opening alone is not enough for a 1: the
    // expected 0 needs a look at what kind of file it is.
    std::filesystem::create_symlink("/dev/zero", folder.path("device"));
    installFiles(folder.path());

    struct Case {
        std::string path;
        int exists;
    };
    const Case cases[] = {
        {direct, 1},
        {folder.path("empty.sm"), 1},
        {"packaged.png", 1},  // only the engine finds it, through the search paths
        {"packs/packaged.png", 1},
        {folder.path("missing.sm"), 0},
        {"missing.png", 0},
        {folder.path("adir"), 0},  // a folder is not a file
        {folder.path("pipe"), 0},  // nor is a pipe, which must not hang the test waiting for a writer
        {folder.path("device"), 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isExitFile(c.path.c_str()), c.exists) << c.path;
    }
    // Null stands outside the table because a std::string cannot be built from it.
    EXPECT_EQ(isExitFile(nullptr), 0);
}

TEST_F(FileUtilityTest, WithoutTheEnginesFilesOnlyFilesThatOpenExist)
{
    folder.write("packs/packaged.png", "png");
    EXPECT_EQ(isExitFile(folder.path("packs/packaged.png").c_str()), 1);
    // The same file by its bare name: without the engine's search paths nothing leads to the packs
    // folder.
    EXPECT_EQ(isExitFile("packaged.png"), 0);
}

TEST_F(FileUtilityTest, MakingAFolderThatExistsFailsAndChangesNothing)
{
    const std::string made = folder.path("puzzle");
    // The mask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);

    ASSERT_EQ(makeFolder(made.c_str()), 0);
    struct stat status {};
    ASSERT_EQ(stat(made.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // The system clears the mask's bits from the mode asked for: a mask of 077 leaves 0700 of
    // 0744, while 022 leaves 0744 whole.
    EXPECT_EQ(status.st_mode & 0777, 0744u & ~mask);

    folder.write("puzzle/clientSaveData.sm", "<save/>");
    EXPECT_EQ(makeFolder(made.c_str()), -1);
    EXPECT_TRUE(std::filesystem::exists(folder.path("puzzle/clientSaveData.sm")));

    // A missing parent is not made on the way, and a plain file of the same name counts as taken.
    EXPECT_EQ(makeFolder(folder.path("no/parent").c_str()), -1);
    EXPECT_EQ(makeFolder(folder.write("afile", "x").c_str()), -1);
}

TEST_F(FileUtilityTest, MovingToAFolderChangesTheWorkingFolder)
{
    // The working folder belongs to the whole process: left unrestored, it would point later tests
    // into a temporary folder that is gone.
    const std::filesystem::path before = std::filesystem::current_path();
    ASSERT_EQ(moveFolder(folder.path().c_str()), 0);
    // The system reports the folder with links resolved, so the expected path is resolved too.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.path()));
    EXPECT_EQ(moveFolder(folder.path("missing").c_str()), -1);
    ASSERT_EQ(moveFolder(before.c_str()), 0);
}

} // namespace
} // namespace qv::test
