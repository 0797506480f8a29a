// A battle in a real window: the game on the SDL backend (under Xvfb in the tests), entered as
// the menus would enter it, started by a click on "Tap To Start!!" and played by the scripted
// stage player through mouse events pushed into SDL's queue, as a person's mouse would send
// them. It ends with status 0 once the battle's result shows, 1 when the frame bound passes
// first, 2 when the window cannot be used. The writable folder is emptied first.
//
//   window_battle WRITABLE_FOLDER [MAX_FRAMES]
#include "WindowInput.h"
#include "WindowRun.h"
#include "Engine/Director/Director.h"
#include "Host/Headless/StageEntry.h"
#include "Host/Headless/StagePlayer.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"
#include "Scene/Stage/Resource/QuestUI.h"
#include "Scene/Stage/Resource/StageUI.h"
#include "Scene/eGameScene_Type.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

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
    std::unique_ptr<gfx::SdlBackend> backend = qv::window::openWindow("window_battle", argv[1]);
    if (backend == nullptr) {
        return 2;
    }
    Driver driver(argc > 2 ? std::atoi(argv[2]) : 6 * 60 * 60);
    backend->setBeforeFrame([&driver] { driver.beforeFrame(); });
    if (!qv::window::playInWindow("window_battle", *backend, argv[1])) {
        return 2;
    }
    return driver.reachedResult() ? 0 : 1;
}
