// The whole game over a real data folder that a phone or a PC has left in a bad state, or that
// someone has prepared to make the game write elsewhere: for each case the game starts, the
// player's progress from the last good save is there (at once, or at the next start once the
// fault is gone), saving goes on where it can, and nothing outside the data folder changes.
#include "Support/GameTest.h"

#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/SaveFile.h"
#include "Data/Tables/GameInfomation.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Engine/Resources/FileReader.h"
#include "Scene/Global/Resource/MessageBoxUI.h"
#include "Scene/Global/Resource/NoticeBox.h"
#include "Support/LogCapture.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// Everything under a folder: each entry's kind, and a file's contents or a link's target.
std::map<std::string, std::string> snapshot(const fs::path& root)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        if (entry.is_symlink()) {
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            entries[name] = "file " + std::string(std::istreambuf_iterator<char>(file), {});
        } else {
            entries[name] = "other";
        }
    }
    return entries;
}

std::string readText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Refuses to read the save and its backup, as a changed owner or a failing card does.
class UnreadableSaveReader : public gfx::FileReader {
protected:
    int openFile(const char* path) const override
    {
        if (std::string(path).find(InternalDataPool::kSaveFileName) != std::string::npos) {
            errno = EACCES;
            return -1;
        }
        return FileReader::openFile(path);
    }
};

class SaveFolderTest : public GameTest {
protected:
    // Every test starts from progress the game saved: gold added in one run, and a second run
    // (which changes nothing) so that the save and its backup both hold it.
    void SetUp() override
    {
        outside.write("precious.txt", "not the game's");
        outside.write("folder/inside.txt", "not the game's either");
        GameTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        reachMainMenu();
        ASSERT_TRUE(player().addGold(kProgressGold));
        savedGold = player().getGold();
        restart();
        ASSERT_EQ(player().getGold(), savedGold);
        restart();
        ASSERT_EQ(data().getSaveLoadOutcome(), SaveFile::LoadOutcome::Loaded);
        game->terminate();
        outsideBefore = snapshot(outside.path());
    }

    void restart(const gfx::FileReader* saveReader = nullptr)
    {
        game->terminate();
        HeadlessGame::Config config;
        config.saveReader = saveReader;
        launch(std::move(config));
        reachMainMenu();
    }

    static InternalDataPool& data() { return *InternalDataPool::getPointer(); }
    static GameInfomation& player() { return *data().getGameInfomation(); }
    fs::path dataFolder() const { return fs::path(writable.path()) / "puzzle"; }
    fs::path save() const { return dataFolder() / InternalDataPool::kSaveFileName; }

    // The text of the notice the game shows, or "" when none comes within two seconds.
    std::string noticeText() const
    {
        if (!game->runUntilScreen(NoticeBox::kScreenID, 2 * kFramesPerSecond)) {
            return {};
        }
        auto* notice = dynamic_cast<MessageBoxUI*>(game->findScreen(NoticeBox::kScreenID));
        return notice != nullptr ? notice->getTextLabel()->getString() : std::string();
    }

    static constexpr int kProgressGold = 4321;
    gfx::test::TempFolder outside;
    int savedGold = 0;
    std::map<std::string, std::string> outsideBefore;
};

TEST_F(SaveFolderTest, EachHostileFileLeavesTheGameRunningWithTheLastGoodProgress)
{
    const auto replaceSave = [this](const std::function<void(const fs::path&)>& put) {
        return [this, put] {
            fs::remove(save());
            put(save());
        };
    };
    struct Case {
        const char* what;
        std::function<void()> prepare;
        SaveFile::LoadOutcome outcome;
    };
    const Case cases[] = {
        {"a folder at the save's name", replaceSave([](const fs::path& p) { fs::create_directories(p / "x"); }),
         SaveFile::LoadOutcome::RestoredBackup},
        {"a pipe at the save's name", replaceSave([](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }),
         SaveFile::LoadOutcome::RestoredBackup},
        {"a link to an endless device", replaceSave([](const fs::path& p) { fs::create_symlink("/dev/zero", p); }),
         SaveFile::LoadOutcome::RestoredBackup},
        {"a link to a folder outside",
         replaceSave([this](const fs::path& p) { fs::create_symlink(outside.path("folder"), p); }),
         SaveFile::LoadOutcome::RestoredBackup},
        {"a save cut where an element ends",
         [this] {
             const std::string text = readText(save());
             std::ofstream(save(), std::ios::binary | std::ios::trunc) << text.substr(0, text.find("/>") + 3);
         },
         SaveFile::LoadOutcome::RestoredBackup},
        {"another program's XML file",
         [this] { std::ofstream(save(), std::ios::trunc) << "<?xml version=\"1.0\"?>\n<settings volume=\"3\"/>\n"; },
         SaveFile::LoadOutcome::RestoredBackup},
        {"an oversized file",
         [this] {
             std::ofstream(save(), std::ios::trunc) << "<gameinfomation gold=\"1\"/>";
             fs::resize_file(save(), gfx::FileReader::kSaveLimit + 1);
         },
         SaveFile::LoadOutcome::RestoredBackup},
        {"a link planted at the temporary name",
         [this] { fs::create_symlink(outside.path("precious.txt"), save().string() + ".tmp"); },
         SaveFile::LoadOutcome::Loaded},
        {"a folder at the backup's name",
         [this] {
             fs::remove(save().string() + ".bak");
             fs::create_directories(save().string() + ".bak/x");
         },
         SaveFile::LoadOutcome::Loaded},
    };
    const fs::path start = fs::path(writable.path()) / "start";
    fs::copy(dataFolder(), start, fs::copy_options::recursive);
    for (const Case& c : cases) {
        fs::remove_all(dataFolder());
        fs::copy(start, dataFolder(), fs::copy_options::recursive);
        c.prepare();

        restart();
        EXPECT_EQ(data().getSaveLoadOutcome(), c.outcome) << c.what;
        EXPECT_EQ(data().getSaveProblem(), InternalDataPool::SaveProblem::None) << c.what;
        EXPECT_EQ(player().getGold(), savedGold) << c.what;
        EXPECT_EQ(noticeText(), "") << c.what << ": nothing to tell the player";
        // Saving goes on: the next change reaches the next start.
        ASSERT_TRUE(player().addGold(1)) << c.what;
        restart();
        EXPECT_EQ(data().getSaveLoadOutcome(), SaveFile::LoadOutcome::Loaded) << c.what;
        EXPECT_EQ(player().getGold(), savedGold + 1) << c.what;
        game->terminate();
        EXPECT_EQ(snapshot(outside.path()), outsideBefore) << c.what;
    }
}

// A save that cannot be read now is not damage: the game plays on without saving, tells the
// player, and leaves the save and its backup exactly as they were; once it can be read again the
// progress is all there.
TEST_F(SaveFolderTest, AnUnreadableSaveIsToldAndLeftUntouched)
{
    const std::map<std::string, std::string> before = snapshot(dataFolder());
    const UnreadableSaveReader unreadable;
    restart(&unreadable);
    EXPECT_EQ(data().getSaveLoadOutcome(), SaveFile::LoadOutcome::Unreadable);
    EXPECT_EQ(data().getSaveProblem(), InternalDataPool::SaveProblem::Unreadable);
    EXPECT_EQ(noticeText(), data().getLocalColum(InternalDataPool::kUnreadableTextKey)->getValue());
    ASSERT_TRUE(player().addGold(5));
    game->enterBackground();
    game->enterForeground();
    game->terminate();
    EXPECT_EQ(snapshot(dataFolder()), before) << "nothing written, renamed or set aside";

    restart();
    EXPECT_EQ(data().getSaveLoadOutcome(), SaveFile::LoadOutcome::Loaded);
    EXPECT_EQ(player().getGold(), savedGold);
    EXPECT_EQ(noticeText(), "");
    game->terminate();
    EXPECT_EQ(snapshot(outside.path()), outsideBefore);
}

// Without any folder to write to, the game says so once, plays on and writes nothing anywhere:
// not into the working folder, not beside the path it was given.
TEST_F(SaveFolderTest, WithoutAWritableFolderTheGamePlaysOnAndTellsThePlayer)
{
    const fs::path notAFolder = outside.path("precious.txt");
    const fs::path workingFolder = fs::current_path();
    game.reset();
    HeadlessGame::Config config;
    config.resourceRoot = QV_RESOURCES_DIR;
    config.writablePath = notAFolder.string();
    game = std::make_unique<HeadlessGame>(std::move(config));
    ASSERT_TRUE(game->launch());
    reachMainMenu();
    EXPECT_EQ(data().getSaveLoadOutcome(), SaveFile::LoadOutcome::NoFolder);
    EXPECT_EQ(data().getWritablePath(), "");
    EXPECT_EQ(noticeText(), data().getLocalColum(InternalDataPool::kNoFolderTextKey)->getValue());
    EXPECT_TRUE(player().addGold(10)) << "the game plays on";
    game->enterBackground();
    game->terminate();
    EXPECT_EQ(game->getSaveWrites(), 0);
    EXPECT_EQ(snapshot(outside.path()), outsideBefore);
    for (const char* name : {"puzzle", "clientSaveData.sm", "clientSaveData.sm.tmp"}) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(workingFolder / name))) << name;
    }
}

// A game whose packaged resources are missing stops at launch with one line that says so, and
// never reaches the point of reading or writing the data folder.
TEST(MissingResourcesTest, TheGameStopsWithOneClearMessage)
{
    const gfx::test::TempFolder emptyResources;
    const gfx::test::TempFolder writable;
    HeadlessGame::Config config;
    config.resourceRoot = emptyResources.path();
    config.writablePath = writable.path();
    const gfx::test::LogCapture log;
    {
        HeadlessGame game(config);
        EXPECT_FALSE(game.launch());
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].priority, gfx::LogPriority::Critical);
    EXPECT_NE(log.lines()[0].message.find("resources are missing"), std::string::npos) << log.lines()[0].message;
    EXPECT_FALSE(fs::exists(fs::path(writable.path()) / "puzzle"));
}

} // namespace
} // namespace qv::test
