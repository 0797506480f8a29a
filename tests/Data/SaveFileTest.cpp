#include "DataPoolFixture.h"

#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/SaveFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace qv::test {
namespace {

std::string fixture(const std::string& name)
{
    return readTestData("saves/" + name);
}

// A table that, like the player record, creates its record with defaults when the save has none.
class DefaultsTable : public GameDataObserve {
public:
    DefaultsTable() : GameDataObserve(eInternalData_GameInfomation) {}
    void loadGameData(InternalDataPool* pool) override
    {
        if (pool->getLocalColum("gameinfomation") == nullptr) {
            pool->setLocalData("gameinfomation", "gold", 1000);
        }
    }
    void saveGameData(InternalDataPool*) override {}
};

class SaveFileTest : public DataPoolTest {
protected:
    SaveFileTest()
    {
        makeTable = [](int) -> GameDataObserve* { return new DefaultsTable; };
    }

    // The gold of the loaded record, or -1 when the record is missing.
    int loadedGold() const
    {
        const XMLColum* record = pool->getLocalColum("gameinfomation");
        return record != nullptr ? record->getAttributeValue("gold")->getInt() : -1;
    }
    // Writes the old state (gold 100) and then the new one (gold 200); the save is the new one,
    // its backup the old one. Returns both texts.
    std::pair<std::string, std::string> writeOldThenNew()
    {
        startPool({});
        pool->setLocalData("gameinfomation", "gold", 100);
        const std::string old = readSave();
        pool->setLocalData("gameinfomation", "gold", 200);
        pool.reset();
        return {old, readSave()};
    }
    std::vector<std::string> filesInSaveFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder())) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A save that lost its end (a power cut after the rename, a damaged card) reads as the state
// before the last save (its backup) or, when only the final newline is gone, as the last state.
TEST_F(SaveFileTest, SaveCutAtAnyByteReloadsTheOldOrTheNewState)
{
    const auto [oldText, newText] = writeOldThenNew();
    struct Cut {
        std::size_t at;
        int gold;
    };
    const std::size_t inDeclaration = 20;
    const std::size_t inRecord = newText.find("gold=") + 3;
    for (const Cut& cut : {Cut{0, 100}, Cut{1, 100}, Cut{inDeclaration, 100}, Cut{inRecord, 100},
                           Cut{newText.size() - 1, 200}}) {
        std::filesystem::remove_all(saveFolder());
        folder.write("writable/puzzle/clientSaveData.sm.bak", oldText);
        writeSave(newText.substr(0, cut.at));
        startPool({});
        EXPECT_EQ(loadedGold(), cut.gold) << "cut at " << cut.at;
        pool.reset();
        // The next start finds a whole file again, whichever state it holds.
        startPool({});
        EXPECT_EQ(pool->getSaveLoadOutcome(), SaveFile::LoadOutcome::Loaded) << "cut at " << cut.at;
        EXPECT_EQ(loadedGold(), cut.gold) << "cut at " << cut.at;
        pool.reset();
    }
}

// The process is killed while it writes: the file on disk is still the old one.
TEST_F(SaveFileTest, WriteKilledPartWayLeavesTheOldState)
{
    const auto [oldText, newText] = writeOldThenNew();
    for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{20}, newText.size() / 2, newText.size() - 1}) {
        std::filesystem::remove_all(saveFolder());
        writeSave(oldText);
        startPool({});
        saveControl.cutAfter = cut;
        pool->setLocalData("gameinfomation", "gold", 200);
        crashAndRestartPool();
        EXPECT_EQ(pool->getSaveLoadOutcome(), SaveFile::LoadOutcome::Loaded) << "cut at " << cut;
        EXPECT_EQ(loadedGold(), 100) << "cut at " << cut;
        pool.reset();
    }
}

TEST_F(SaveFileTest, DamagedSaveWithABackupRestoresTheBackupAndKeepsTheDamagedFile)
{
    const std::string backup = kDeclaration + "<gameinfomation gold=\"3450\"/>\n";
    for (const char* damage : {"truncated_save.sm", "broken_tag.sm", "empty_save.sm"}) {
        std::filesystem::remove_all(saveFolder());
        const std::string damaged = fixture(damage);
        writeSave(damaged);
        folder.write("writable/puzzle/clientSaveData.sm.bak", backup);
        startPool();
        EXPECT_EQ(pool->getSaveLoadOutcome(), SaveFile::LoadOutcome::RestoredBackup) << damage;
        EXPECT_EQ(loadedGold(), 3450) << damage;
        ASSERT_EQ(pool->getSaveFile().getSetAsidePaths().size(), 1u) << damage;
        EXPECT_EQ(readFile(pool->getSaveFile().getSetAsidePaths()[0]), damaged) << damage;
        // The restored state is the save file again at once.
        EXPECT_NE(readSave().find("gold=\"3450\""), std::string::npos) << damage;
        pool.reset();
    }
}

TEST_F(SaveFileTest, DamagedSaveWithoutBackupIsKeptAsideAndAFreshSaveIsWritten)
{
    const std::string damaged = fixture("broken_tag.sm");
    writeSave(damaged);
    startPool();
    EXPECT_EQ(pool->getSaveLoadOutcome(), SaveFile::LoadOutcome::Damaged);
    EXPECT_EQ(readFile(saveFolder() + "clientSaveData.sm.damaged"), damaged);
    EXPECT_EQ(loadedGold(), 1000);
    EXPECT_NE(readSave().find("gold=\"1000\""), std::string::npos);

    // Damage found again later keeps both damaged files.
    pool.reset();
    writeSave("<gameinfomation");
    startPool();
    EXPECT_EQ(readFile(saveFolder() + "clientSaveData.sm.damaged"), damaged);
    EXPECT_EQ(readFile(saveFolder() + "clientSaveData.sm.damaged2"), "<gameinfomation");
}

TEST_F(SaveFileTest, DamagedBackupBesideAMissingSaveIsKeptAside)
{
    folder.write("writable/puzzle/clientSaveData.sm.bak", "<gameinfomation gold=");
    startPool();
    EXPECT_EQ(pool->getSaveLoadOutcome(), SaveFile::LoadOutcome::Damaged);
    EXPECT_EQ(readFile(saveFolder() + "clientSaveData.sm.bak.damaged"), "<gameinfomation gold=");
}

TEST_F(SaveFileTest, MissingSaveIsAFirstStartThatSetsNothingAside)
{
    startPool();
    EXPECT_EQ(pool->getSaveLoadOutcome(), SaveFile::LoadOutcome::FirstStart);
    EXPECT_EQ(filesInSaveFolder(), (std::vector<std::string>{"clientSaveData.sm"}));
    EXPECT_EQ(loadedGold(), 1000);
}

TEST_F(SaveFileTest, LeftoverTemporaryFileOfAKilledWriteIsIgnored)
{
    writeSave(kDeclaration + "<gameinfomation gold=\"5\"/>\n");
    folder.write("writable/puzzle/clientSaveData.sm.tmp", "<gameinfomation gold=\"9");
    startPool();
    EXPECT_EQ(pool->getSaveLoadOutcome(), SaveFile::LoadOutcome::Loaded);
    EXPECT_EQ(loadedGold(), 5);
    pool->setLocalData("gameinfomation", "gold", 6);
    pool.reset();
    startPool();
    EXPECT_EQ(loadedGold(), 6);
}

// A folder that cannot give a file a second name gets a copy as the backup.
class CopyingSaveFile : public SaveFile {
public:
    using SaveFile::SaveFile;

protected:
    bool linkFile(const std::string&, const std::string&) override { return false; }
};

TEST_F(SaveFileTest, EveryWriteKeepsThePreviousFileAsTheBackup)
{
    std::filesystem::create_directories(saveFolder());
    SaveFile linking(saveFolder(), "linked.sm");
    CopyingSaveFile copying(saveFolder(), "copied.sm");
    for (SaveFile* file : {&linking, static_cast<SaveFile*>(&copying)}) {
        ASSERT_TRUE(file->write("first"));
        EXPECT_FALSE(std::filesystem::exists(file->getBackupPath()));
        ASSERT_TRUE(file->write("second"));
        ASSERT_TRUE(file->write("third"));
        EXPECT_EQ(readFile(file->getPath()), "third");
        EXPECT_EQ(readFile(file->getBackupPath()), "second");
        EXPECT_FALSE(std::filesystem::exists(file->getTemporaryPath()));
    }
}

// A well-formed file is a save only when it holds the records every save of the game has: a
// save cut where an element ends, or some other XML file, is damage, and the backup is read.
TEST_F(SaveFileTest, AWellFormedFileWithoutTheRecordsEverySaveHasIsDamaged)
{
    const std::string good = kDeclaration + "<gameinfomation gold=\"70\"/>\n<suviverinfo suvivereclear=\"true\"/>\n";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"cut where an element ends", kDeclaration + "<gameinfomation gold=\"90\"/>\n"},
        {"another program's XML", "<?xml version=\"1.0\"?><html><body/></html>"},
        {"only a declaration", kDeclaration},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(saveFolder());
        std::filesystem::create_directories(saveFolder());
        folder.write("writable/puzzle/save.sm", c.text);
        folder.write("writable/puzzle/save.sm.bak", good);
        SaveFile file(saveFolder(), "save.sm");
        file.setRequiredRecords({"gameinfomation", "suviverinfo"});
        XMLParser document;
        EXPECT_EQ(file.load(document), SaveFile::LoadOutcome::RestoredBackup) << c.what;
        EXPECT_NE(document.getColum("suviverinfo"), nullptr) << c.what;
        EXPECT_EQ(readFile(saveFolder() + "save.sm.damaged"), c.text) << c.what;
        // The backup stays the good copy: the next write does not replace it with the bad file.
        ASSERT_TRUE(file.write("new")) << c.what;
        EXPECT_EQ(readFile(file.getBackupPath()), good) << c.what;
    }
}

// The game's own rule: whatever its first start writes, even when killed before it ends, is a
// good save at the next start.
TEST_F(SaveFileTest, TheFirstStartsSaveHoldsEveryRecordAGoodSaveNeeds)
{
    useShippedData();
    makeTable = nullptr;  // the game's tables, with the game's rule
    requiredRecords.reset();
    startPool();
    EXPECT_EQ(pool->getSaveLoadOutcome(), SaveFile::LoadOutcome::FirstStart);
    crashAndRestartPool();
    EXPECT_EQ(pool->getSaveLoadOutcome(), SaveFile::LoadOutcome::Loaded);
    for (const char* record : {"gameinfomation", "campaigninfo", "suviverinfo"}) {
        EXPECT_NE(readSave().find(std::string("<") + record), std::string::npos) << record;
    }
}

// A reader that cannot read the save (a refused permission, a read error), as a card or a
// changed owner leaves it; every other file reads as usual.
class RefusingReader : public gfx::FileReader {
public:
    RefusingReader(std::string refused, int error) : refused(std::move(refused)), error(error) {}

protected:
    int openFile(const char* path) const override
    {
        if (refused == path) {
            errno = error;
            return -1;
        }
        return FileReader::openFile(path);
    }

private:
    const std::string refused;
    const int error;
};

// A save that is there but cannot be read now is not damage: it stays where it is, the backup
// (older progress) is not taken instead, and nothing this run does replaces either.
TEST_F(SaveFileTest, AnUnreadableSaveIsLeftAloneAndBlocksEveryWrite)
{
    const std::string latest = kDeclaration + "<gameinfomation gold=\"500\"/>\n";
    const std::string older = kDeclaration + "<gameinfomation gold=\"100\"/>\n";
    for (int error : {EACCES, EIO}) {
        std::filesystem::remove_all(saveFolder());
        writeSave(latest);
        folder.write("writable/puzzle/clientSaveData.sm.bak", older);
        const RefusingReader reader(savePath(), error);
        SaveFile file(saveFolder(), InternalDataPool::kSaveFileName, reader);
        XMLParser document;
        EXPECT_EQ(file.load(document), SaveFile::LoadOutcome::Unreadable) << error;
        EXPECT_EQ(document.size(), 0u) << error;
        EXPECT_FALSE(file.canWrite()) << error;
        EXPECT_FALSE(file.write("anything")) << error;
        EXPECT_TRUE(file.getSetAsidePaths().empty()) << error;
        EXPECT_EQ(readSave(), latest) << error;
        EXPECT_EQ(readFile(file.getBackupPath()), older) << error;
        EXPECT_EQ(filesInSaveFolder(), (std::vector<std::string>{"clientSaveData.sm", "clientSaveData.sm.bak"}));
    }
}

// Something else under the temporary, the backup or the link name: a link planted to make the
// game write outside its folder, a folder, a pipe, a leftover of a killed write. Saving goes on,
// the backup is kept where it can be, and the file outside is never touched.
TEST_F(SaveFileTest, NamesTakenBySomethingElseNeitherStopSavingNorLeadOutside)
{
    struct Case {
        const char* what;
        std::function<void(const std::string& saveName, const std::string& outside)> plant;
    };
    const auto link = [](const std::string& name) {
        return [name](const std::string& save, const std::string& outside) {
            std::filesystem::create_symlink(outside, save + name);
        };
    };
    const auto folderAt = [](const std::string& name) {
        return [name](const std::string& save, const std::string&) {
            std::filesystem::create_directories(save + name + "/inside");
        };
    };
    const Case cases[] = {
        {"a link at the temporary name", link(".tmp")},
        {"a folder at the temporary name", folderAt(".tmp")},
        {"a pipe at the temporary name",
         [](const std::string& save, const std::string&) { ::mkfifo((save + ".tmp").c_str(), 0644); }},
        {"a leftover of a killed write",
         [](const std::string& save, const std::string&) { std::ofstream(save + ".tmp") << "<gameinf"; }},
        {"a link at the backup name", link(".bak")},
        {"a folder at the backup name", folderAt(".bak")},
        {"a link at the backup's second name", link(".bak.link")},
        {"a folder at the backup's second name", folderAt(".bak.link")},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder.path("writable"));
        std::filesystem::create_directories(saveFolder());
        const std::string outside = folder.write("outside/precious.txt", "not the game's");
        SaveFile file(saveFolder(), "save.sm");
        c.plant(file.getPath(), outside);

        EXPECT_TRUE(file.write("first")) << c.what;
        EXPECT_TRUE(file.write("second")) << c.what;
        EXPECT_TRUE(file.write("third")) << c.what;
        EXPECT_EQ(readFile(file.getPath()), "third") << c.what;
        EXPECT_EQ(readFile(file.getBackupPath()), "second") << c.what;
        EXPECT_EQ(readFile(outside), "not the game's") << c.what;
        EXPECT_TRUE(std::filesystem::is_regular_file(outside)) << c.what;
    }
}

TEST_F(SaveFileTest, WriteIntoAMissingFolderFailsAndChangesNothing)
{
    SaveFile nowhere(saveFolder() + "missing/", "save.sm");
    EXPECT_FALSE(nowhere.write("text"));

    // Without a writable folder there is nothing to read and nothing is written anywhere.
    SaveFile none("", "save.sm");
    XMLParser document;
    EXPECT_EQ(none.load(document), SaveFile::LoadOutcome::NoFolder);
    EXPECT_FALSE(none.canWrite());
    EXPECT_FALSE(none.write("text"));
    EXPECT_FALSE(std::filesystem::exists("save.sm.tmp"));
    EXPECT_FALSE(std::filesystem::exists("save.sm"));
}

} // namespace
} // namespace qv::test
