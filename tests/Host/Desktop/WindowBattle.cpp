// A battle in a real window: the game on the SDL backend (under Xvfb in the tests), entered as
// the menus would enter it, started by a click on "Tap To Start!!" and played by the scripted
// stage player through mouse events pushed into SDL's queue, as a person's mouse would send
// them. It ends with status 0 once the battle's result shows, 1 when the frame bound passes
// first, 2 when the window cannot be used. The writable folder is emptied first.
//
//   window_battle WRITABLE_FOLDER [MAX_FRAMES]
#include "DesktopBridges.h"
#include "Engine/Backend/SdlBackend.h"
#include "RepeatableRun.h"
#include "WindowInput.h"
#include "Engine/Director/Director.h"
#include "Host/Headless/StageEntry.h"
#include "Host/Headless/StagePlayer.h"
#include "Scene/AppDelegate.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"
#include "Scene/Stage/Resource/QuestUI.h"
#include "Scene/Stage/Resource/StageUI.h"
#include "Scene/eGameScene_Type.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The seed of the data's random sequence and the wall clock's first second (12 March 2031, 10:00
// UTC), as the whole-game tests have them.
constexpr long kSeed = 7;
constexpr std::int64_t kClockSeconds = 1930989600;

// The frame the game is told about, in pixels; the window is made this size, so a window point
// is a frame pixel.
constexpr gfx::Size kFrame{384, 568};

using qv::window::findScreen;
using qv::window::pushMouse;

// The run, one step before each frame.
class Driver {
public:
    explicit Driver(int maxFrames)
        : maxFrames(maxFrames),
          player(qv::StagePlayer::Finger{[](gfx::Point at) { pushMouse(SDL_MOUSEBUTTONDOWN, at); },
                                         [](gfx::Point at) { pushMouse(SDL_MOUSEMOTION, at); },
                                         [](gfx::Point at) { pushMouse(SDL_MOUSEBUTTONUP, at); }})
    {
    }

    void beforeFrame()
    {
        if (++frames > maxFrames) {
            std::fprintf(stderr, "window_battle: no result after %d frames (step %d)\n", maxFrames, static_cast<int>(step));
            gfx::Director::getInstance()->end();
            return;
        }
        switch (step) {
        case Step::MainMenu:
            if (qv::GameScenePool::getPointer() != nullptr && qv::GameScenePool::getPointer()->getCurrentScene() != nullptr &&
                qv::GameScenePool::getPointer()->getCurrentScene()->getSceneType() == qv::eGameScene_MainMenu) {
                qv::enterStageAsTheMenusWould(2, "StarMagician");
                step = Step::Versus;
            }
            break;
        case Step::Versus:
            if (auto* versus = dynamic_cast<qv::StageUI*>(findScreen(qv::StageUI::kScreenID)); versus != nullptr && versus->isReady()) {
                const gfx::Rect box = startBox(*versus);
                const gfx::Point middle(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
                pushMouse(SDL_MOUSEBUTTONDOWN, middle);
                pushMouse(SDL_MOUSEBUTTONUP, middle);
                step = Step::Battle;
            }
            break;
        case Step::Battle:
            if (auto* menu = dynamic_cast<qv::QuestUI*>(findScreen(qv::QuestUI::kScreenID)); menu != nullptr && menu->isResult()) {
                std::printf("window_battle: the result after %d frames and %d moves\n", frames, player.getMoves());
                reached = true;
                gfx::Director::getInstance()->end();
                return;
            }
            player.beforeFrame();
            break;
        }
    }

    bool reachedResult() const { return reached; }

private:
    enum class Step { MainMenu, Versus, Battle };

    static gfx::Rect startBox(qv::StageUI& versus)
    {
        gfx::Node* start = versus.findDescendantByName("start:");
        return start != nullptr ? start->getWorldBoundingBox() : gfx::Rect();
    }

    const int maxFrames;
    int frames = 0;
    Step step = Step::MainMenu;
    bool reached = false;
    qv::StagePlayer player;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_battle WRITABLE_FOLDER [MAX_FRAMES]\n");
        return 2;
    }
    // A fresh writable folder: the run starts from a first launch.
    std::error_code ignored;
    std::filesystem::remove_all(argv[1], ignored);
    std::filesystem::create_directories(argv[1], ignored);
    gfx::BackendConfig config;
    config.frameSize = kFrame;
    config.resourceRoot = QV_RESOURCES_DIR;
    config.writablePath = argv[1];
    std::string error;
    std::unique_ptr<gfx::SdlBackend> backend = gfx::SdlBackend::create(config, &error);
    if (backend == nullptr) {
        std::fprintf(stderr, "window_battle: %s\n", error.c_str());
        return 2;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(backend->getWindow(), &width, &height);
    if (width != static_cast<int>(kFrame.width) || height != static_cast<int>(kFrame.height)) {
        std::fprintf(stderr, "window_battle: the window is %d x %d, not the frame's size\n", width, height);
        return 2;
    }
    Driver driver(argc > 2 ? std::atoi(argv[2]) : 6 * 60 * 60);
    backend->setBeforeFrame([&driver] { driver.beforeFrame(); });
    // A seeded random sequence and a clock that goes by frames: the same blocks, opponents and
    // AI on every machine, so the run's outcome never depends on the moment it was started.
    qv::RepeatableRun repeatable(kSeed, kClockSeconds);
    if (!repeatable.prepare(*backend, config.writablePath, &error)) {
        std::fprintf(stderr, "%s: %s\n", "window_battle", error.c_str());
        return 2;
    }
    qv::AppDelegate app;
    qv::DesktopBridges bridges(backend->getWindow(), config.writablePath);
    if (!backend->launch(app)) {
        return 2;
    }
    // Every frame counts 1/60 s whatever time passed: a busy machine makes the run slower, never
    // different (the battle's clocks and the scripted player's drags go by frames).
    gfx::RunOptions run;
    run.fixedStep = 1.0f / 60.0f;
    backend->run(run);
    return driver.reachedResult() ? 0 : 1;
}
