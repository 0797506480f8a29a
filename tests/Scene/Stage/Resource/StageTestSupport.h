#pragma once

#include "Support/GameTest.h"

#include "Engine/Nodes/LabelBMFont.h"
#include "Host/Headless/StagePlayer.h"
#include "Kernel/CommandProcess.h"
#include "Kernel/GameCommandPool.h"
#include "Scene/Stage/Battle/CP_MatchControl.h"
#include "Scene/Stage/Resource/MatchUI.h"
#include "Scene/Stage/Resource/QuestUI.h"
#include "Scene/Stage/Resource/StageUI.h"

#include <functional>
#include <memory>
#include <string>

namespace qv::test {

inline constexpr int kModeSurvival = 2;
inline constexpr int kModeCampaign = 4;

// The battle's match control in the command pool, or null.
inline CP_MatchControl* matchControl()
{
    CommandProcess* pool = GameCommandPool::getPointer()->getCommandProcess();
    for (GameCommandProcess* process : *pool) {
        if (process->kind == CP_MatchControl::kKind) {
            return dynamic_cast<CP_MatchControl*>(process);
        }
    }
    return nullptr;
}

// The whole game in the stage scene: each test launches it, enters the stage as the menus would
// (a mode and the StarMagician) and plays from the versus screen on.
class StageTest : public GameTest {
protected:
    void SetUp() override {}

    // Launches (drawing frames when `offscreen`), enters `mode` and runs to the versus screen's
    // "Tap To Start!!".
    void reachVersusReady(bool offscreen, gfx::Language language = gfx::Language::English, int mode = kModeSurvival)
    {
        HeadlessGame::Config config;
        config.offscreen = offscreen;
        config.language = language;
        launch(std::move(config));
        ASSERT_FALSE(HasFatalFailure());
        reachMainMenu();
        ASSERT_FALSE(HasFatalFailure());
        game->enterStage(mode, "StarMagician");
        ASSERT_TRUE(game->runUntilScreen(StageUI::kScreenID, 5 * kFramesPerSecond)) << "no versus screen";
        waitVersusReady();
    }
    void waitVersusReady()
    {
        ASSERT_TRUE(game->runUntil([&] { return versus() != nullptr && versus()->isReady(); }, 10 * kFramesPerSecond))
            << "the battle never loaded";
    }

    // Taps "Tap To Start!!" and runs until the battle screen has replaced the versus screen and
    // the first round's captions have played.
    void reachBattleScreen()
    {
        ASSERT_TRUE(game->tapMember(StageUI::kScreenID, "start:"));
        ASSERT_TRUE(game->runUntil([&] { return battle() != nullptr && versus() == nullptr; }, 5 * kFramesPerSecond))
            << "the battle screen never replaced the versus screen";
        game->stepFrames(5 * kFramesPerSecond);
    }

    // Plays (the scripted player, or only the hints' taps when `passive`) until `done` holds or
    // `seconds` of game time have passed; whether it held. `eachFrame` sees every frame. The
    // player lives as long as the game, so a drag under way goes on in the next call.
    bool playUntil(const std::function<bool()>& done, int seconds, bool passive = false,
                   const std::function<void()>& eachFrame = {})
    {
        if (player == nullptr) {
            player = std::make_unique<StagePlayer>(StagePlayer::headlessFinger(*game));
        }
        const int bound = seconds * kFramesPerSecond;
        for (int frame = 0; frame < bound; ++frame) {
            if (done()) {
                return true;
            }
            player->beforeFrame(passive);
            game->stepFrame();
            if (eachFrame) {
                eachFrame();
            }
        }
        return done();
    }

    StageUI* versus() const { return dynamic_cast<StageUI*>(game->findScreen(StageUI::kScreenID)); }
    MatchUI* battle() const { return dynamic_cast<MatchUI*>(game->findScreen(MatchUI::kScreenID)); }
    // The battle's menu (the quest popup) once it shows, filled with its quests.
    QuestUI* menu() const
    {
        auto* popup = dynamic_cast<QuestUI*>(game->findScreen(QuestUI::kScreenID));
        return popup != nullptr && popup->isVisible() ? popup : nullptr;
    }
    static bool paused() { return GameCommandPool::getPointer()->isPaused(); }
    // A new game needs a new player.
    void launch(HeadlessGame::Config config)
    {
        player.reset();
        GameTest::launch(std::move(config));
    }

    std::unique_ptr<StagePlayer> player;
    static std::string labelText(gfx::Node* node)
    {
        auto* label = dynamic_cast<gfx::LabelBMFont*>(node);
        return label != nullptr ? label->getString() : std::string();
    }
};

} // namespace qv::test
