// Starts the game's data pool, with every table over the packaged data, on arbitrary bytes as the
// save file, then shuts it down: no step may crash, leak or read out of bounds, every value the
// player record loads is in its range, and every save the pool writes reads back.
#include "Data/DataMessageOutput.h"
#include "Data/GameInfomation.h"
#include "Data/InternalDataPool.h"
#include "Data/SaveFile.h"
#include "Data/XMLParser.h"
#include "Engine/Audio/RecordingAudioEngine.h"
#include "Engine/Director/Director.h"
#include "Engine/Platform/HeadlessDevice.h"
#include "Engine/Platform/Services.h"
#include "Kernel/SubjectInfoRegistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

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

// The run's writable folder, with the engine's services over it and the packaged data; removed
// when the program ends.
class Environment {
public:
    Environment()
        : folder(std::filesystem::temp_directory_path() / ("fuzz-save-loader-" + std::to_string(::getpid())))
    {
        ::setenv("TZ", "UTC0", 1);
        std::filesystem::create_directories(folder / "puzzle");
        auto services = gfx::Services::create(QV_RESOURCES_DIR, folder.string());
        auto recording = std::make_unique<gfx::RecordingAudioEngine>();
        audio = recording.get();
        services->audio = std::move(recording);
        services->device = std::make_unique<gfx::HeadlessDevice>(gfx::Language::English);
        gfx::Director::getInstance()->setServices(std::move(services));
        gfx::Director::getInstance()->setFrameSize({768, 1136});
    }
    ~Environment()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::string saveFolder() const { return (folder / "puzzle").string() + "/"; }
    // The audio's record of calls grows with every run; a run starts with none.
    void forgetSounds() const { audio->clearCalls(); }

private:
    std::filesystem::path folder;
    gfx::RecordingAudioEngine* audio = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Environment environment;
    const std::string saveFolder = environment.saveFolder();
    environment.forgetSounds();
    for (const auto& entry : std::filesystem::directory_iterator(saveFolder)) {
        std::filesystem::remove(entry.path());
    }
    std::ofstream(saveFolder + qv::InternalDataPool::kSaveFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    qv::InternalDataPool::Setup setup;
    setup.clock = std::make_unique<FixedClock>();
    setup.saveFile = std::make_unique<CheckingSaveFile>(saveFolder, qv::InternalDataPool::kSaveFileName);
    setup.output = std::make_unique<DiscardingOutput>();
    gfx::RefPtr<qv::InternalDataPool> pool = qv::InternalDataPool::create(std::move(setup));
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
