// Starts the game's data pool, with every table over the packaged data, on arbitrary bytes as the
// save file, then shuts it down: no step may crash, leak or read out of bounds, every value the
// player record loads is in its range, and every save the pool writes reads back.
//
// An input whose first byte is one of the kinds below stands for something other than a plain
// file under the save's name (a folder, a pipe, a device, an oversized file, a file that cannot
// be read), and the rest of it is the backup; any other input is the save itself. The save is
// handed to the pool from memory and nothing is written to the disk, so a run costs what the
// pool costs; the packaged data is the shipped data with a smaller roster, catalogue and map, and
// the pool's log lines are dropped.
#include "Data/Pool/DataMessageOutput.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/SaveFile.h"
#include "Data/Tables/GameInfomation.h"
#include "Data/Xml/XMLParser.h"
#include "Engine/Audio/RecordingAudioEngine.h"
#include "Engine/Backend/HeadlessDevice.h"
#include "Engine/Base/Log.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Resources/FileReader.h"
#include "Kernel/SubjectInfoRegistry.h"


#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the first byte of an input may say is under the save's name.
enum Kind : std::uint8_t {
    kFolder = 1,
    kPipe = 2,
    kDevice = 3,
    kOversized = 4,
    kNoPermission = 5,
    kReadError = 6,
    kKindEnd,
};

// A fixed day, so a run depends on its input alone.
class FixedClock : public qv::GameClock {
public:
    std::int64_t now() const override { return 1362477600; }  // 2013-03-05 10:00:00 UTC
};

// Checks what the pool would write instead of writing it, so runs do not wear the disk.
class CheckingSaveFile : public qv::SaveFile {
public:
    using SaveFile::SaveFile;
    bool write(const std::string& text) override
    {
        if (!canWrite()) {
            std::abort();  // a write over a save that could not be read
        }
        qv::XMLParser reread;
        if (reread.loadText(text.data(), text.size()) != qv::XMLParser::LoadResult::Loaded) {
            std::abort();  // the pool wrote a save it cannot read back
        }
        return true;
    }
};

class DiscardingOutput : public qv::DataMessageOutput {
public:
    void postToCommandPool(qv::SubjectInfoRegistry* info) override { delete info; }
    void postToScenePool(qv::SubjectInfoRegistry* info) override { delete info; }
    void postForwarded(qv::SubjectInfoRegistry&) override {}
};

// An in-memory file, opened again for each read so that every open starts at its beginning.
class MemoryFile {
public:
    explicit MemoryFile(const char* name) : fd(::memfd_create(name, MFD_CLOEXEC)) {}
    ~MemoryFile() { ::close(fd); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    void fill(const std::uint8_t* data, std::size_t size) const
    {
        ::ftruncate(fd, 0);
        ::pwrite(fd, data, size, 0);
    }
    // A size without contents (the memory is not taken until written).
    void resize(std::size_t size) const { ::ftruncate(fd, static_cast<off_t>(size)); }
    int open() const { return ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC); }

private:
    int fd;
};

// Serves the save and its backup as this run's input says; every other file from the disk.
class InputReader : public gfx::FileReader {
public:
    InputReader(std::string savePath, std::string folder, std::string pipe)
        : savePath(std::move(savePath)), backupPath(this->savePath + ".bak"), folder(std::move(folder)),
          pipe(std::move(pipe))
    {
    }

    void take(const std::uint8_t* data, std::size_t size)
    {
        kind = size > 0 && data[0] > 0 && data[0] < kKindEnd ? data[0] : 0;
        if (kind == 0) {
            save.fill(data, size);
            return;
        }
        backup.fill(data + 1, size - 1);
        if (kind == kOversized) {
            save.resize(kSaveLimit + 1);
        }
    }
    // Whether the save stands for a file that cannot be read now.
    bool unreadable() const { return kind == kNoPermission || kind == kReadError; }

protected:
    int openFile(const char* path) const override
    {
        if (backupPath == path) {
            return kind == 0 ? fail(ENOENT) : backup.open();
        }
        if (savePath != path) {
            return FileReader::openFile(path);
        }
        switch (kind) {
        case kFolder:
            return FileReader::openFile(folder.c_str());
        case kPipe:
            return FileReader::openFile(pipe.c_str());
        case kDevice:
            return FileReader::openFile("/dev/zero");
        case kNoPermission:
            return fail(EACCES);
        default:
            return save.open();
        }
    }
    ssize_t readSome(int fd, void* buffer, std::size_t size) const override
    {
        return kind == kReadError ? fail(EIO) : FileReader::readSome(fd, buffer, size);
    }

private:
    static int fail(int error)
    {
        errno = error;
        return -1;
    }

    const std::string savePath;
    const std::string backupPath;
    const std::string folder;
    const std::string pipe;
    MemoryFile save{"save"};
    MemoryFile backup{"backup"};
    int kind = 0;
};

std::string readText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The first `count` entries `<open ...</close>` of `text` that `keep` accepts, with everything
// around them: the shipped files with a smaller list, so a run parses less.
template <typename Keep>
std::string keepEntries(const std::string& text, const std::string& open, const std::string& close, Keep keep)
{
    std::string kept;
    std::size_t at = 0;
    for (std::size_t begin; (begin = text.find(open, at)) != std::string::npos;) {
        const std::size_t end = text.find(close, begin);
        if (end == std::string::npos) {
            break;
        }
        kept += text.substr(at, begin - at);
        const std::string entry = text.substr(begin, end + close.size() - begin);
        if (keep(entry)) {
            kept += entry;
        }
        at = end + close.size();
    }
    return kept + text.substr(at);
}

// The run's folders: the packaged data (the shipped English data with two characters, their
// items and eleven maps), an empty save folder, a folder and a pipe to stand under the save's name; the engine's
// services over them. Removed when the program ends.
class Environment {
public:
    Environment()
        : folder(std::filesystem::temp_directory_path() / ("fuzz-save-loader-" + std::to_string(::getpid())))
    {
        ::setenv("TZ", "UTC0", 1);
        gfx::setLogOutput(gfx::LogOutput{[](void*, gfx::LogPriority, const char*) {}, nullptr});
        std::filesystem::create_directories(folder / "writable" / "puzzle");
        std::filesystem::create_directories(folder / "a-folder");
        ::mkfifo((folder / "a-pipe").c_str(), 0644);
        writeData();
        auto services = gfx::Services::create((folder / "resources").string(), (folder / "writable").string());
        auto recording = std::make_unique<gfx::RecordingAudioEngine>();
        audio = recording.get();
        services->audio = std::move(recording);
        services->device = std::make_unique<gfx::HeadlessDevice>(gfx::Language::English);
        gfx::Director::getInstance()->setServices(std::move(services));
        gfx::Director::getInstance()->setFrameSize({768, 1136});
        reader = std::make_unique<InputReader>(saveFolder() + qv::InternalDataPool::kSaveFileName,
                                               (folder / "a-folder").string(), (folder / "a-pipe").string());
    }
    ~Environment()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string saveFolder() const { return (folder / "writable" / "puzzle").string() + "/"; }
    InputReader& input() const { return *reader; }
    // The audio's record of calls grows with every run; a run starts with none.
    void forgetSounds() const { audio->clearCalls(); }

private:
    void writeData() const
    {
        const std::filesystem::path shipped = std::filesystem::path(QV_RESOURCES_DIR) / "eng";
        const std::filesystem::path data = folder / "resources" / "eng";
        std::filesystem::create_directories(data);
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            if (entry.is_regular_file()) {
                std::filesystem::copy_file(entry.path(), data / entry.path().filename());
            }
        }
        int characters = 0;
        std::ofstream(data / "characterinfo.sm", std::ios::trunc)
            << keepEntries(readText(shipped / "characterinfo.sm"), "<character>", "</character>",
                           [&characters](const std::string&) { return ++characters <= 2; });
        // The items only the two characters may use (classes 0 and 1).
        std::ofstream(data / "iteminfo.sm", std::ios::trunc)
            << keepEntries(readText(shipped / "iteminfo.sm"), "<item ", "</item>", [](const std::string& item) {
                   return item.find("<job>") != std::string::npos &&
                          keepEntries(item, "<job>", "</job>", [](const std::string& job) {
                              return job != "<job>0</job>" && job != "<job>1</job>";
                          }).find("<job>") == std::string::npos;
               });
        // Enough maps for the first milestone (ten maps cleared) and one beyond.
        int maps = 0;
        std::ofstream(data / "stageinfo.sm", std::ios::trunc)
            << keepEntries(readText(shipped / "stageinfo.sm"), "<map ", "/>",
                           [&maps](const std::string&) { return ++maps <= 11; });
    }

    std::filesystem::path folder;
    gfx::RecordingAudioEngine* audio = nullptr;
    std::unique_ptr<InputReader> reader;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Environment environment;
    environment.forgetSounds();
    environment.input().take(data, size);

    qv::InternalDataPool::Setup setup;
    setup.clock = std::make_unique<FixedClock>();
    setup.saveFile = std::make_unique<CheckingSaveFile>(environment.saveFolder(), qv::InternalDataPool::kSaveFileName,
                                                        environment.input());
    setup.output = std::make_unique<DiscardingOutput>();
    gfx::RefPtr<qv::InternalDataPool> pool = qv::InternalDataPool::create(std::move(setup));
    if (environment.input().unreadable() != (pool->getSaveLoadOutcome() == qv::SaveFile::LoadOutcome::Unreadable)) {
        std::abort();  // a save that cannot be read taken for damage, or the other way round
    }
    if (const qv::GameInfomation* player = pool->getGameInfomation()) {
        if (player->getGold() < 0 || player->getCube() < 0 || player->getHeartCount() < 0 ||
            player->getHeartCount() > player->getHeartMax() || player->getHeartSeconds() < 0) {
            std::abort();  // a loaded value outside its range
        }
    }
    pool->saveObserve();
    pool.reset();
    return 0;
}
