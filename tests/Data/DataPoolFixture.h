#pragma once

#include "Data/Pool/DataMessageOutput.h"
#include "Data/Pool/GameClock.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/SaveFile.h"
#include "Engine/Audio/RecordingAudioEngine.h"
#include "Engine/Backend/HeadlessDevice.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Kernel/RegistryPool.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/SubjectInfoRegistry.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {

// The first line of every data and save file.
inline const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// The whole file, or "" when it cannot be read.
inline std::string readFile(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A file of tests/data/ ("saves/empty_save.sm").
inline std::string readTestData(const std::string& name)
{
    return readFile(std::string(QV_TEST_DATA_DIR) + name);
}

// A wall clock that stands where the test puts it (`seconds`, shared with the fixture, so it keeps
// its time across a restart of the pool).
class FixedClock : public GameClock {
public:
    explicit FixedClock(const std::int64_t& seconds) : seconds(seconds) {}
    std::int64_t now() const override { return seconds; }

private:
    const std::int64_t& seconds;
};

// What a test does to the save file's writes: count them, cut the next one short as a killed
// process would, make some fail as a full disk would, or stop the disk for good (the process is
// gone, so its shutdown save never happens).
struct SaveFileControl {
    int writes = 0;                        // writes begun
    std::optional<std::size_t> cutAfter;   // the next write dies after this many bytes
    int failing = 0;                       // this many writes fail next
    bool stopped = false;
};

class TestSaveFile : public SaveFile {
public:
    TestSaveFile(std::string folder, SaveFileControl& control)
        : SaveFile(std::move(folder), InternalDataPool::kSaveFileName), control(control)
    {
    }

    bool write(const std::string& text) override
    {
        ++control.writes;
        if (control.stopped) {
            return false;
        }
        if (control.failing > 0) {
            --control.failing;
            return false;
        }
        return SaveFile::write(text);
    }

protected:
    bool writeAll(int fd, const char* data, std::size_t size) override
    {
        if (control.cutAfter && *control.cutAfter < size) {
            SaveFile::writeAll(fd, data, *control.cutAfter);
            control.cutAfter.reset();
            control.stopped = true;
            return false;
        }
        return SaveFile::writeAll(fd, data, size);
    }

private:
    SaveFileControl& control;
};

// Keeps every message the pool sends to the screens, so a test can read the broadcasts.
class RecordingOutput : public DataMessageOutput {
public:
    void postToCommandPool(SubjectInfoRegistry* info) override { commands.emplace_back(info); }
    void postToScenePool(SubjectInfoRegistry* info) override { scenes.emplace_back(info); }
    void postForwarded(SubjectInfoRegistry& answer) override { forwarded.push_back(&answer); }

    // The messages of class T sent to the scene pool, oldest first.
    template <typename T>
    std::vector<T*> scenesOf() const
    {
        std::vector<T*> found;
        for (const auto& info : scenes) {
            if (auto* message = dynamic_cast<T*>(info.get())) {
                found.push_back(message);
            }
        }
        return found;
    }
    void clear()
    {
        commands.clear();
        scenes.clear();
        forwarded.clear();
    }

    std::vector<std::unique_ptr<SubjectInfoRegistry>> commands;
    std::vector<std::unique_ptr<SubjectInfoRegistry>> scenes;
    std::vector<const SubjectInfoRegistry*> forwarded;  // the answers themselves, not owned
};

// A data pool over a temporary resource root and writable folder, with the engine's services
// installed for it (headless device, recording audio), a fixed clock and a save file a test can
// interfere with. Tests write the data files they need, start the pool with the tables they test,
// hand it messages, and restart it to see what the save file brings back.
class DataPoolTest : public ::testing::Test {
protected:
    DataPoolTest()
    {
        // Calendar cases are written in UTC unless a test picks a zone.
        setTimeZone("UTC0");
        setLocalNow(2013, 3, 5, 10, 0, 0);
    }

    ~DataPoolTest() override
    {
        pool.reset();
        gfx::Director::destroyInstance();
        restoreTimeZone();
    }

    // --- Files ---------------------------------------------------------------------------------
    std::string resourceRoot() const { return folder.path("resources") + "/"; }
    std::string writableRoot() const { return folder.path("writable") + "/"; }
    std::string saveFolder() const { return writableRoot() + "puzzle/"; }
    std::string savePath() const { return saveFolder() + InternalDataPool::kSaveFileName; }

    // Writes a packaged data file `name` of a language folder ("eng/", "kor/", "jpn/").
    void writeData(const std::string& name, std::string_view text, const std::string& languageFolder = "eng/")
    {
        folder.write("resources/" + languageFolder + name, text);
    }
    // Puts the packaged data of the build (every language) under the resource root instead.
    void useShippedData() { shippedRoot = QV_RESOURCES_DIR; }
    void writeSave(std::string_view text) { folder.write("writable/puzzle/" + std::string(InternalDataPool::kSaveFileName), text); }
    std::string readSave() const { return readFile(savePath()); }

    // --- The pool ------------------------------------------------------------------------------
    // Starts a pool with `tables` (all nine by default) over the folders, as the game starts.
    InternalDataPool& startPool(std::vector<int> tables = InternalDataPool::allTables())
    {
        startedTables = tables;
        installServices();
        InternalDataPool::Setup setup;
        setup.clock = std::make_unique<FixedClock>(nowSeconds);
        if (random) {
            setup.random = std::move(random);
        } else if (seed) {
            setup.random = std::make_unique<GameRandom>();
            setup.random->seed(*seed);
        }
        setup.saveFile = std::make_unique<TestSaveFile>(saveFolder(), saveControl);
        auto recording = std::make_unique<RecordingOutput>();
        output = recording.get();
        setup.output = std::move(recording);
        setup.tables = std::move(tables);
        setup.makeTable = makeTable;
        setup.requiredRecords = requiredRecords;
        pool = InternalDataPool::create(std::move(setup));
        return *pool;
    }
    // The game ends as usual (the tables save once) and starts again with the same tables.
    InternalDataPool& restartPool()
    {
        pool.reset();
        return startPool(startedTables);
    }
    // The process dies: nothing more reaches the disk; the next start reads what is there.
    InternalDataPool& crashAndRestartPool()
    {
        saveControl.stopped = true;
        pool.reset();
        saveControl = SaveFileControl{};
        return startPool(startedTables);
    }

    // Hands `info` to the tables at once, as the pool's pass does.
    void deliver(SubjectInfo& info) { pool->processSubject(&info); }

    // --- Time and device -----------------------------------------------------------------------
    // Sets the clock to a local time of the current zone.
    void setLocalNow(int year, int month, int day, int hour, int minute, int second = 0)
    {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
        nowSeconds = static_cast<std::int64_t>(std::mktime(&local));
    }
    void setTimeZone(const char* zone)
    {
        if (!savedZone) {
            const char* current = std::getenv("TZ");
            savedZone = current != nullptr ? std::optional<std::string>(current) : std::optional<std::string>("");
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

    std::int64_t nowSeconds = 0;                 // the fixed clock's reading
    std::optional<long> seed = 1;                // the generator's seed (none: seeded from the clock)
    std::unique_ptr<GameRandom> random;          // a generator of the test's own for the next pool
    gfx::Language language = gfx::Language::English;
    gfx::Size frameSize{768, 1136};
    SaveFileControl saveControl;
    InternalDataPool::TableMaker makeTable;      // the tables to test instead of the game's
    // The records a good save must hold. None by default, so that a test's save may hold only
    // the records of the tables it tests; unset, the game's own rule.
    std::optional<std::vector<std::string>> requiredRecords = std::vector<std::string>{};

    gfx::test::TempFolder folder;
    gfx::RefPtr<InternalDataPool> pool;
    RecordingOutput* output = nullptr;           // the running pool's
    gfx::RecordingAudioEngine* audio = nullptr;  // the running pool's

private:
    void installServices()
    {
        gfx::Director* director = gfx::Director::getInstance();
        auto services = gfx::Services::create(shippedRoot.empty() ? resourceRoot() : shippedRoot, writableRoot());
        auto recordingAudio = std::make_unique<gfx::RecordingAudioEngine>();
        audio = recordingAudio.get();
        services->audio = std::move(recordingAudio);
        services->device = std::make_unique<gfx::HeadlessDevice>(language);
        director->setServices(std::move(services));
        director->setFrameSize(frameSize);
    }
    void restoreTimeZone()
    {
        if (savedZone && !savedZone->empty()) {
            ::setenv("TZ", savedZone->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    std::string shippedRoot;
    std::vector<int> startedTables;
    std::optional<std::string> savedZone;
};

// Ends the pools a data test makes along the way (messages, registry), after the last test.
class DataPoolsEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        SubjectInfoPool::destroyPointer();
        RegistryPool::destroyPointer();
    }
};

} // namespace qv::test
