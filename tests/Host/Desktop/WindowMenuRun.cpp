// The game's menus in a real window: the game on the SDL backend (under Xvfb in the tests), driven
// only by mouse clicks on the screens' buttons and by the scripted stage player's mouse drags,
// along one of two routes, with a picture of the window kept at each screen.
//
// - survival: launch, the main menu, character select (a buy refused for too little gold, the coin
//   shop it offers closed, the bought character chosen), the versus screen, a won battle and the
//   next opponent's battle. (Losing takes a window minutes of real time and is not certain
//   without a fixed seed; the headless run plays the loss and the way back to the menu.)
// - campaign: launch, the main menu, the map of castles, the first castle's character screen, the
//   versus screen, a won battle, and the map again with the second castle open.
//
// It ends with status 0 once the route is done, 1 when a step does not come within the frame
// bound, 2 when the window cannot be used. The writable folder is emptied first.
//
//   window_menu_run survival|campaign WRITABLE_FOLDER PICTURE_FOLDER [MAX_FRAMES]
#include "WindowInput.h"
#include "WindowRun.h"

#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/GameInfomation.h"
#include "Engine/Render/SdlRenderer.h"
#include "Engine/Resources/Image.h"
#include "Host/Headless/StagePlayer.h"
#include "Scene/Campaign/Resource/CampaignCharSelectUI.h"
#include "Scene/Campaign/Resource/StageSelectUI.h"
#include "Scene/CharacterSelect/Resource/CharacterSelectUI.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"
#include "Scene/MainMenu/Resource/MainUI.h"
#include "Scene/Stage/Resource/MatchUI.h"
#include "Scene/Stage/Resource/QuestUI.h"
#include "Scene/Stage/Resource/StageUI.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qv::window;

// One step of the run: once `ready` holds, the window's picture is kept under `picture` (when
// it names one) and `act` runs.
struct Step {
    const char* name;
    std::function<bool()> ready;
    std::function<void()> act;
    const char* picture = nullptr;
};

bool versusReady()
{
    auto* versus = dynamic_cast<qv::StageUI*>(findScreen(qv::StageUI::kScreenID));
    return versus != nullptr && versus->isReady();
}

// The screen is up and takes touches, and its `panel` has come to rest where its buttons will be
// clicked.
bool settled(int screenID, const char* panel)
{
    const gfx::Node* node = findMember(screenID, panel);
    return isReady(screenID) && node != nullptr && node->getNumberOfRunningActions() == 0 &&
           (node->getParent() == nullptr || node->getParent()->getNumberOfRunningActions() == 0);
}

qv::CharacterSelectUI* characterSelect()
{
    return dynamic_cast<qv::CharacterSelectUI*>(findScreen(qv::CharacterSelectUI::kScreenID));
}

// A click on the member of a screen; the run stops when it is missing.
std::function<void()> clickOn(int screenID, const char* member)
{
    return [screenID, member] {
        if (gfx::Node* node = findMember(screenID, member)) {
            click(*node);
        } else {
            std::fprintf(stderr, "window_menu_run: no %s\n", member);
            gfx::Director::getInstance()->end();
        }
    };
}

class Driver {
public:
    Driver(gfx::SdlRenderer& renderer, bool campaign, std::string pictures, int maxFrames)
        : renderer(renderer),
          pictures(std::move(pictures)),
          maxFrames(maxFrames),
          player(qv::StagePlayer::Finger{[](gfx::Point at) { pushMouse(SDL_MOUSEBUTTONDOWN, at); },
                                         [](gfx::Point at) { pushMouse(SDL_MOUSEMOTION, at); },
                                         [](gfx::Point at) { pushMouse(SDL_MOUSEBUTTONUP, at); }})
    {
        steps = campaign ? campaignRoute() : survivalRoute();
    }

    std::vector<Step> survivalRoute()
    {
        using qv::CharacterSelectUI;
        using qv::MainUI;
        return {
            // Survival opens once the campaign has gone far enough; this player has got there.
            {"the data", [] { return qv::InternalDataPool::getPointer() != nullptr; },
             [] { qv::InternalDataPool::sendTableCode(qv::eInternalData_GameInfomation,
                                                      qv::GameInfomation::kCodeSurvivalUnlock, 0); }},
            {"the main menu", [] { return isReady(MainUI::kScreenID); }, clickOn(MainUI::kScreenID, "surviver:"),
             "1_mainmenu.png"},
            {"character select", [] { return isReady(CharacterSelectUI::kScreenID); },
             clickOn(CharacterSelectUI::kScreenID, "right:"), "2_characterselect.png"},
            {"a locked character",
             [] { return characterSelect() != nullptr && characterSelect()->getSelectedPosition() == 1; },
             clickOn(CharacterSelectUI::kScreenID, "unlock:"), "3_locked.png"},
            {"the box about too little gold", [] { return settled(qv::MessageBoxConfirm::kScreenID, "messagebg:"); },
             clickOn(qv::MessageBoxConfirm::kScreenID, "confirm:"), "4_toolittlegold.png"},
            {"the coin shop", [] { return isReady(qv::CoinShopUI::kScreenID); },
             clickOn(qv::CoinShopUI::kScreenID, "exit:"), "5_coinshop.png"},
            {"character select again",
             [] { return findScreen(qv::CoinShopUI::kScreenID) == nullptr && isReady(CharacterSelectUI::kScreenID); },
             clickOn(CharacterSelectUI::kScreenID, "left:")},
            {"the bought character",
             [] { return characterSelect() != nullptr && characterSelect()->getSelectedPosition() == 0; },
             clickOn(CharacterSelectUI::kScreenID, "next:")},
            {"the versus screen", versusReady, clickOn(qv::StageUI::kScreenID, "start:"), "6_versus.png"},
            {"the won battle's result", [this] { return played(resultSettled); },
             clickOn(qv::QuestUI::kScreenID, "next:"), "7_won.png"},
            {"the next opponent", versusReady, clickOn(qv::StageUI::kScreenID, "start:"), "8_nextopponent.png"},
            {"the next battle", [] { return isReady(qv::MatchUI::kScreenID); }, [this] { finished = true; },
             "9_nextbattle.png"},
        };
    }

    std::vector<Step> campaignRoute()
    {
        using qv::CampaignCharSelectUI;
        using qv::StageSelectUI;
        const auto map = [] { return dynamic_cast<StageSelectUI*>(findScreen(StageSelectUI::kScreenID)); };
        return {
            {"the main menu", [] { return isReady(qv::MainUI::kScreenID); }, clickOn(qv::MainUI::kScreenID, "campaign:"),
             "c1_mainmenu.png"},
            {"the map", [map] { return isReady(StageSelectUI::kScreenID) && map()->getCurrentMapIndex() == 1; },
             clickOn(StageSelectUI::kScreenID, "1btn:"), "c2_map.png"},
            {"the character screen", [] { return isReady(CampaignCharSelectUI::kScreenID); },
             clickOn(CampaignCharSelectUI::kScreenID, "next:"), "c3_characters.png"},
            {"the versus screen", versusReady, clickOn(qv::StageUI::kScreenID, "start:"), "c4_versus.png"},
            {"the won battle's result", [this] { return played(resultSettled); },
             clickOn(qv::QuestUI::kScreenID, "next:"), "c5_won.png"},
            {"the map with the second castle open",
             [map] {
                 const gfx::Node* lock = findMember(StageSelectUI::kScreenID, "lock2:");
                 return isReady(StageSelectUI::kScreenID) && map()->getCurrentMapIndex() == 2 && lock != nullptr &&
                        !lock->isVisible();
             },
             [this] { finished = true; }, "c6_mapagain.png"},
        };
    }

    void beforeFrame()
    {
        keepCapturedPicture();
        if (finished) {
            gfx::Director::getInstance()->end();
            return;
        }
        if (++frames > maxFrames) {
            std::fprintf(stderr, "window_menu_run: %s never came in %d frames\n", steps[next].name, maxFrames);
            gfx::Director::getInstance()->end();
            return;
        }
        const Step& step = steps[next];
        if (!step.ready()) {
            return;
        }
        std::printf("window_menu_run: %s after %d frames\n", step.name, frames);
        if (step.picture != nullptr) {
            // The picture of this frame, taken before the click changes anything.
            renderer.captureNextFrame();
            pendingPicture = step.picture;
        }
        step.act();
        ++next;
    }

    bool isFinished() const { return finished; }

private:
    // The battle's result is up and its panel at rest.
    static bool resultSettled()
    {
        auto* result = dynamic_cast<qv::QuestUI*>(findScreen(qv::QuestUI::kScreenID));
        return result != nullptr && result->isResult() && settled(qv::QuestUI::kScreenID, "bg:");
    }

    // The scripted player plays the battle screen until `done` holds, and then lifts the finger of
    // a drag it may have under way (a drag takes three frames) before the step clicks.
    bool played(const std::function<bool()>& done)
    {
        if (done()) {
            if (framesAfterDone < kDragFrames) {
                ++framesAfterDone;
                player.beforeFrame(true);
                return false;
            }
            framesAfterDone = 0;
            return true;
        }
        if (findScreen(qv::MatchUI::kScreenID) != nullptr) {
            player.beforeFrame();
        }
        return false;
    }

    void keepCapturedPicture()
    {
        if (pendingPicture.empty()) {
            return;
        }
        std::unique_ptr<gfx::Image> picture = renderer.takeCapturedFrame();
        std::string error;
        const std::string path = pictures + "/" + pendingPicture;
        if (picture == nullptr || !picture->savePng(path, &error)) {
            std::fprintf(stderr, "window_menu_run: no picture %s %s\n", path.c_str(), error.c_str());
            gfx::Director::getInstance()->end();
        }
        pendingPicture.clear();
    }

    gfx::SdlRenderer& renderer;
    const std::string pictures;
    const int maxFrames;
    int frames = 0;
    std::vector<Step> steps;
    std::size_t next = 0;
    std::string pendingPicture;
    bool finished = false;
    static constexpr int kDragFrames = 3;
    int framesAfterDone = 0;
    qv::StagePlayer player;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string route = argc > 1 ? argv[1] : "";
    if (argc < 4 || (route != "survival" && route != "campaign")) {
        std::fprintf(stderr, "usage: window_menu_run survival|campaign WRITABLE_FOLDER PICTURE_FOLDER [MAX_FRAMES]\n");
        return 2;
    }
    std::error_code ignored;
    std::filesystem::create_directories(argv[3], ignored);
    std::unique_ptr<gfx::SdlBackend> backend = qv::window::openWindow("window_menu_run", argv[2]);
    if (backend == nullptr) {
        return 2;
    }
    Driver driver(backend->getRenderer(), route == "campaign", argv[3], argc > 4 ? std::atoi(argv[4]) : 3 * 60 * 60);
    backend->setBeforeFrame([&driver] { driver.beforeFrame(); });
    if (!qv::window::playInWindow("window_menu_run", *backend, argv[2])) {
        return 2;
    }
    return driver.isFinished() ? 0 : 1;
}
