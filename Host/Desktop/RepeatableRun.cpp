/*
 * Keeps one ReplayFile that a recording fills in and a playback reads from. The constructors fix
 * the seed and the start second; prepare settles the save and the input for either mode, then
 * installs a maker that builds the clock and the random sequence from those two numbers. The
 * backend's frame counter drives that clock, so real time has no part in it after construction.
 * finish sets a recording's frame count, trims its events and writes it out; for a playback it
 * does nothing.
 */
#include "RepeatableRun.h"

#include "Data/GameClock.h"
#include "Data/GameRandom.h"
#include "Data/InternalDataPool.h"
#include "Engine/Director/Director.h"
#include "Engine/Platform/Backend.h"
#include "Engine/Platform/Services.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <utility>

namespace qv {

namespace {

constexpr int kFramesPerSecond = 60;

// The wall clock of a repeatable run: the recorded second, then a second every 60 frames.
class FrameClock : public GameClock {
public:
    FrameClock(const gfx::Backend& backend, std::int64_t start) : backend(backend), start(start) {}
    // Whole-number division: frames 0 to 59 give the start second, frame 60 gives start + 1 and
    // frame 3600 gives start + 60.
    std::int64_t now() const override { return start + backend.getFrameNumber() / kFramesPerSecond; }

private:
    const gfx::Backend& backend;
    const std::int64_t start;
};

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

RepeatableRun::RepeatableRun(std::optional<long> seed, std::optional<std::int64_t> clockSeconds, bool keepInput)
    : playback(false), keepInput(keepInput)
{
    replay.version = ReplayFile::currentVersion();
    // The mask keeps a drawn seed to 31 bits, so it is not negative and fits a 32-bit long; a
    // given seed is taken as it is.
    replay.seed = seed ? *seed : static_cast<long>(std::random_device()() & 0x7fffffff);
    replay.clockSeconds = clockSeconds ? *clockSeconds : static_cast<std::int64_t>(std::time(nullptr));
}

RepeatableRun::RepeatableRun(ReplayFile replay) : replay(std::move(replay)), playback(true) {}

RepeatableRun::~RepeatableRun()
{
    // A run whose prepare failed has installed no maker, so it leaves the pool's alone.
    if (installed) {
        InternalDataPool::setGameSetupMaker(nullptr);
    }
}

std::string RepeatableRun::savePath(const std::string& writablePath)
{
    return writablePath + "puzzle/" + InternalDataPool::kSaveFileName;
}

bool RepeatableRun::prepare(gfx::Backend& backend, const std::string& writablePath, std::string* error)
{
    const std::string save = savePath(writablePath);
    if (playback) {
        std::error_code ignored;
        if (std::filesystem::exists(save, ignored)) {
            *error = "the save folder " + writablePath + " already holds a save; a replay starts from its own";
            return false;
        }
        if (replay.startSave) {
            std::filesystem::create_directories(std::filesystem::path(save).parent_path(), ignored);
            std::ofstream out(save, std::ios::binary | std::ios::trunc);
            out << *replay.startSave;
            // Closing flushes what is still buffered, so a full disk shows in the stream's state
            // before it is tested.
            out.close();
            if (!out) {
                *error = "cannot write the replay's starting save to " + save;
                return false;
            }
        }
        backend.playInput(replay.events);
    } else {
        const gfx::Director* director = gfx::Director::getInstance();
        replay.frameSize = director->getFrameSize();
        replay.language = director->getServices()->device->getLanguage();
        replay.startSave = readFile(save);
        replay.events.clear();
        if (keepInput) {
            // The recorder holds `this`, so the run must stay at the same address for as long as
            // the backend can call it.
            backend.setInputRecorder([this](const gfx::InputEvent& event) { replay.events.push_back(event); });
        }
    }
    // Copied so that the maker holds the values and not this object. The backend is held by
    // reference and must be alive whenever a setup's clock is read.
    const long seed = replay.seed;
    const std::int64_t clock = replay.clockSeconds;
    InternalDataPool::setGameSetupMaker([&backend, seed, clock] {
        InternalDataPool::Setup setup;
        setup.clock = std::make_unique<FrameClock>(backend, clock);
        setup.random = std::make_unique<GameRandom>();
        setup.random->seed(seed);
        return setup;
    });
    installed = true;
    return true;
}

bool RepeatableRun::finish(const gfx::Backend& backend, const std::string& recordPath, std::string* error)
{
    if (playback) {
        return true;
    }
    replay.frames = static_cast<int>(backend.getFrameNumber());
    // Input that came after the last frame never reached a frame of the game.
    std::erase_if(replay.events, [this](const gfx::InputEvent& event) { return event.frame >= replay.frames; });
    if (recordPath.empty()) {
        return true;
    }
    if (!keepInput) {
        *error = "the run kept no input; there is nothing to replay";
        return false;
    }
    // ReplayFile::fromText refuses a frame count of 0, so a file with one could not be read back.
    if (replay.frames == 0) {
        *error = "the run ended before its first frame; there is nothing to replay";
        return false;
    }
    return replay.write(recordPath, error);
}

} // namespace qv
