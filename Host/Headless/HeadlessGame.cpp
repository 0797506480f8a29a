/*
 * Runs the whole game without a window, frame by frame, and chooses the clock, random source and
 * save file its data works with. The constructor installs the fake platform hosts and a setup
 * maker; what the maker builds refers back to members of this object, so the object has to outlive
 * the game's data. Stepping, keys and background changes go to the backend, which calls settleJobs
 * through its beforeFrame hook. The runUntil family is built on stepFrame, and the destructor ends
 * the game before it withdraws the maker and the hosts.
 */
#include "Host/Headless/HeadlessGame.h"

#include "Host/Headless/ScreenTouch.h"

#include "Engine/Base/Log.h"
#include "Engine/Director/Services.h"
#include "Host/Headless/StageEntry.h"
#include "Data/Pool/GameClock.h"
#include "Data/Pool/GameRandom.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/SaveFile.h"
#include "Engine/Director/Director.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Resources/Image.h"
#include "Job/JobPool.h"
#include "Platform/Tz_Facebook.h"
#include "Platform/Tz_GameCenter.h"
#include "Platform/Tz_Store.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Resource/Entity/Layers/LayerPrcess.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"

#include <chrono>
#include <thread>

namespace qv {

namespace {

// How long a frame waits at most for the jobs handed out in the frames before.
constexpr std::chrono::seconds kJobBound{10};

// A wall clock that reads the driver's time.
class DriverClock : public GameClock {
public:
    explicit DriverClock(const std::int64_t& seconds) : seconds(seconds) {}
    std::int64_t now() const override { return seconds; }

private:
    // A reference, not a copy: a later setClockSeconds shows at the next now(), and the number
    // must outlive this clock.
    const std::int64_t& seconds;
};

// The game's save file, counting its writes for the driver.
class CountingSaveFile : public SaveFile {
public:
    CountingSaveFile(std::string folder, const gfx::FileReader& reader, int& writes)
        : SaveFile(std::move(folder), InternalDataPool::kSaveFileName, reader), writes(writes)
    {
    }
    bool write(const std::string& text) override
    {
        // Counted before the write is tried, so a write that fails counts too.
        ++writes;
        return SaveFile::write(text);
    }

private:
    int& writes;
};

gfx::HeadlessBackend::Config backendConfig(const HeadlessGame::Config& config)
{
    gfx::HeadlessBackend::Config backend;
    backend.frameSize = config.frameSize;
    backend.resourceRoot = config.resourceRoot;
    backend.writablePath = config.writablePath;
    backend.language = config.language;
    backend.offscreen = config.offscreen;
    // settleJobs is static, so its plain address serves as the hook and needs no game object.
    backend.beforeFrame = &HeadlessGame::settleJobs;
    return backend;
}

} // namespace

// Whether the clock is fixed is kept apart from its value, so a clock fixed at 0 differs from no
// fixed clock.
HeadlessGame::HeadlessGame(Config config)
    : backend(std::make_unique<gfx::HeadlessBackend>(backendConfig(config))),
      fixedClock(config.clockSeconds.has_value()),
      clockSeconds(config.clockSeconds.value_or(0))
{
    Tz_Store::shared()->setHost(&store);
    Tz_GameCenter::shared()->setHost(&gameCenter);
    Tz_Facebook::shared()->setHost(&facebook);

    // Copied out of the config, which is gone once the constructor returns, while the maker may
    // run later. Only the reader's pointer is copied, not the reader.
    const std::optional<long> seed = config.seed;
    const gfx::FileReader* saveReader = config.saveReader != nullptr ? config.saveReader : &gfx::FileReader::standard();
    InternalDataPool::setGameSetupMaker([this, seed, saveReader] {
        InternalDataPool::Setup setup;
        // Without a fixed clock or a seed, the setup keeps what it holds by default for that part.
        if (fixedClock) {
            setup.clock = std::make_unique<DriverClock>(clockSeconds);
        }
        if (seed) {
            setup.random = std::make_unique<GameRandom>();
            setup.random->seed(*seed);
        }
        // The game's own folder, or none when the run has no writable folder.
        const gfx::FileUtils& files = *gfx::Director::getInstance()->getServices()->fileUtils;
        // No separator is added between the two: a writable path of "/run/" gives "/run/puzzle/".
        const std::string folder = files.hasWritablePath() ? files.getWritablePath() + "puzzle/" : "";
        setup.saveFile = std::make_unique<CountingSaveFile>(folder, *saveReader, saveWrites);
        return setup;
    });
}

HeadlessGame::~HeadlessGame()
{
    // The exit comes first, while the hosts, the clock value and the write counter are still there
    // for the game to use.
    terminate();
    // The maker holds a pointer to this object and must not stay behind for a later game to call.
    InternalDataPool::setGameSetupMaker(nullptr);
    // The store bridge lives as long as the game: a payment it was waiting for ends with it, as
    // it would when the game's process ends.
    Tz_Store::purge();
    // These hosts are members about to be destroyed, so the shared bridges must let go of them.
    Tz_GameCenter::shared()->setHost(nullptr);
    Tz_Facebook::shared()->setHost(nullptr);
}

bool HeadlessGame::launch()
{
    return backend->launch(app);
}

// An end requested during one frame is acted on by the next call, which runs the exit path in
// place of a frame.
void HeadlessGame::stepFrame()
{
    // The game asked the director to end (SI_GfxExit): the program leaves as a window would.
    if (gfx::Director::getInstance()->isEnded()) {
        terminate();
        return;
    }
    backend->stepFrame();
}

// Compares the parked workers with all workers, over and over, until the two counts match or the
// bound passes.
void HeadlessGame::settleJobs()
{
    JobPool* jobs = JobPool::vObject.load();
    if (jobs == nullptr) {
        return;
    }
    const auto bound = std::chrono::steady_clock::now() + kJobBound;
    while (jobs->getParkedThreadCount() < jobs->getThreadCount()) {
        if (std::chrono::steady_clock::now() > bound) {
            gfx::logError("headless game: a job worker is still busy after %lld s",
                          static_cast<long long>(kJobBound.count()));
            // Gives up waiting but does not stop the run: the frame goes on with the job still
            // unfinished.
            return;
        }
        std::this_thread::yield();
    }
}

void HeadlessGame::stepFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        stepFrame();
    }
}

// With maxFrames 3 the condition is read up to four times: before each of the three frames and
// once after the last. With 0 it is read once and no frame runs.
bool HeadlessGame::runUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int i = 0; i < maxFrames && !backend->isTerminated(); ++i) {
        if (condition()) {
            return true;
        }
        stepFrame();
    }
    // Once the game has terminated the answer is false and the condition is not called, since it
    // may look at things the exit tore down.
    return !backend->isTerminated() && condition();
}

bool HeadlessGame::runUntilScene(int sceneType, int maxFrames)
{
    return runUntil([this, sceneType] { return isSceneCurrent(sceneType); }, maxFrames);
}

bool HeadlessGame::runUntilScreen(int screenID, int maxFrames)
{
    return runUntil([this, screenID] { return findScreen(screenID) != nullptr; }, maxFrames);
}

std::unique_ptr<gfx::Image> HeadlessGame::captureFrame()
{
    return backend->stepFrameAndCapture();
}

GameScene* HeadlessGame::getCurrentScene() const
{
    GameScenePool* pool = GameScenePool::getPointer();
    return pool != nullptr ? pool->getCurrentScene() : nullptr;
}

bool HeadlessGame::isSceneCurrent(int sceneType) const
{
    const GameScene* scene = getCurrentScene();
    return scene != nullptr && scene->getSceneType() == sceneType;
}

GfxBuilderUI* HeadlessGame::findScreen(int screenID) const
{
    return findShownScreen(screenID);
}

gfx::Node* HeadlessGame::findMember(int screenID, const std::string& member) const
{
    return findScreenMember(screenID, member);
}

bool HeadlessGame::tapMember(int screenID, const std::string& member)
{
    return tapScreenMember(*backend, screenID, member);
}

void HeadlessGame::enterStage(int mode, const std::string& character)
{
    enterStageAsTheMenusWould(mode, character);
}

void HeadlessGame::pressBack()
{
    backend->pressBack();
}

void HeadlessGame::pressMenu()
{
    backend->pressMenu();
}

void HeadlessGame::enterBackground()
{
    backend->enterBackground();
}

void HeadlessGame::enterForeground()
{
    backend->enterForeground();
}

void HeadlessGame::terminate()
{
    backend->terminate();
}

} // namespace qv
