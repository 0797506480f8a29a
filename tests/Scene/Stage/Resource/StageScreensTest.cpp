// The stage scene, whole and headless: entered as the menus would enter it, the versus screen
// loads the battle and waits for a tap, the tap brings the battle screen, which hands its nodes
// on; the back key and the game going to the background pause a running battle under the
// battle's own menu, and resuming gives the battle back where it was.
#include "StageTestSupport.h"

#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/GfxSingleTouchInfo.h"
#include "Scene/Stage/Battle/CP_BattleBarControl.h"
#include "Scene/Stage/Battle/CP_BattleMyBarControl.h"
#include "Scene/Stage/Battle/CP_BattleOtherBarControl.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Scene/Stage/Battle/CP_RoundControl.h"
#include "Scene/Stage/Board/CP_SlotControl.h"
#include "Scene/Stage/Board/CP_SlotTableControl.h"
#include "Scene/Stage/Resource/CP_GameStageUIMgr.h"

namespace qv::test {
namespace {

using StageScreensTest = StageTest;

// Reads the versus screen both through its data and through the labels drawn from it, so a value
// that never reached its label fails too. The closing reachBattleScreen() shows that the back key
// and the trip to the background did not use up or block the starting tap.
TEST_F(StageScreensTest, TheVersusScreenShowsBothFightersAndStartsOnTheFirstTapAfterLoading)
{
    reachVersusReady(false);
    // A failed ASSERT inside a helper ends only that helper, not the test. Without this check the
    // next lines would go on with a screen that may not exist.
    ASSERT_FALSE(HasFatalFailure());
    const StageUI* screen = versus();
    EXPECT_EQ(screen->getMode(), 2);
    EXPECT_EQ(screen->getStageNumber(), 1);
    // Outside campaign the player stands at level 4 and the opponent at the fight count.
    EXPECT_EQ(screen->getMyData()->level, StageUI::kDefaultLevel);
    EXPECT_EQ(screen->getOtherData()->level, 1);
    EXPECT_EQ(labelText(game->findMember(StageUI::kScreenID, "start:")), StageUI::kStartText);
    EXPECT_EQ(labelText(game->findMember(StageUI::kScreenID, "char1name:")), "StarMagician");
    EXPECT_EQ(labelText(game->findMember(StageUI::kScreenID, "char1level:")), "4");
    EXPECT_EQ(labelText(game->findMember(StageUI::kScreenID, "char1defence:")), "-");
    // Stage 1: the tens digit 0 and the units digit 1, nothing else.
    for (int digit = 0; digit < 10; ++digit) {
        // Tens nodes are named digit first and units nodes underscore first, so for stage 1 only
        // "0_:" and "_1:" may be visible among the twenty.
        EXPECT_EQ(game->findMember(StageUI::kScreenID, std::to_string(digit) + "_:")->isVisible(), digit == 0);
        EXPECT_EQ(game->findMember(StageUI::kScreenID, "_" + std::to_string(digit) + ":")->isVisible(), digit == 1);
    }
    // Nothing runs yet that a pause could hold: the back key and the background leave it alone.
    game->pressBack();
    game->enterBackground();
    game->enterForeground();
    // A menu opened by mistake could need a few frames to appear, so its absence is checked only
    // after some have run.
    game->stepFrames(5);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_FALSE(paused());
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(paused());
}

TEST_F(StageScreensTest, TheVersusScreensPicturesGoWithItOnceTheBattleScreenHasCome)
{
    reachVersusReady(false);
    ASSERT_FALSE(HasFatalFailure());
    gfx::TextureCache* textures = gfx::Director::getInstance()->getServices()->textureCache.get();
    // Without this the null checks further down would also pass for a picture that had never been
    // loaded.
    ASSERT_NE(textures->getTextureForKey("vs_glow1.png"), nullptr);
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    // Reaching the battle screen is not enough here: the cache is looked at only once the board's
    // table exists and two more frames have passed.
    ASSERT_TRUE(game->runUntil([] { return StagePlayer::findTable() != nullptr; }, 5 * kFramesPerSecond));
    game->stepFrames(2);
    EXPECT_EQ(textures->getTextureForKey("vs_glow1.png"), nullptr);
    EXPECT_EQ(textures->getTextureForKey("vs_glow2.png"), nullptr);
    EXPECT_NE(textures->getTextureForKey("board_frame.png"), nullptr) << "the battle screen's own stay";
}

TEST_F(StageScreensTest, ATapBeforeEverythingHasLoadedStartsNothing)
{
    // Enters the stage step by step, since the test has to act while isReady() is still false.
    launch(HeadlessGame::Config{});
    reachMainMenu();
    ASSERT_FALSE(HasFatalFailure());
    game->enterStage(kModeSurvival, "StarMagician");
    ASSERT_TRUE(game->runUntilScreen(StageUI::kScreenID, 5 * kFramesPerSecond));
    ASSERT_FALSE(versus()->isReady()) << "the battle loaded before the test could tap";
    GfxSingleTouchInfo touch;
    // The touch is handed straight to the screen. It must be taken, so endTouch returns true, and
    // yet start nothing.
    EXPECT_TRUE(versus()->endTouch(&touch)) << "the versus screen keeps its taps";
    game->stepFrames(3);
    EXPECT_EQ(battle(), nullptr);
    waitVersusReady();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(versus(), nullptr);
    // The early tap must not spoil the real one: once loading is done, the battle still has to
    // start.
    reachBattleScreen();
}

TEST_F(StageScreensTest, TheStageNumberShowsItsTwoDigits)
{
    reachVersusReady(false);
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int number;
        int tens;    // -1: no tens digit
        int units;
    };
    // The units digit is the number modulo 10 throughout, while the tens digit is shown only below
    // 100: 7 gives 0 and 7, 99 gives 9 and 9, 123 gives no tens digit and 3.
    for (const Case& c : {Case{7, 0, 7}, Case{12, 1, 2}, Case{99, 9, 9}, Case{100, -1, 0}, Case{123, -1, 3}}) {
        SCOPED_TRACE(c.number);
        // One live screen goes through all the cases, so each call must also hide the digits of
        // the case before: going from 12 to 99 has to turn off "1_:" and "_2:".
        versus()->stage(c.number);
        for (int digit = 0; digit < 10; ++digit) {
            // With tens at -1 no digit from 0 to 9 matches, so the loop then demands that all ten
            // tens nodes are hidden.
            EXPECT_EQ(game->findMember(StageUI::kScreenID, std::to_string(digit) + "_:")->isVisible(), digit == c.tens);
            EXPECT_EQ(game->findMember(StageUI::kScreenID, "_" + std::to_string(digit) + ":")->isVisible(), digit == c.units);
        }
    }
}

TEST_F(StageScreensTest, ADragOnTheBattleScreensBoardSwapsTheTwoBlocks)
{
    reachVersusReady(false);
    ASSERT_FALSE(HasFatalFailure());
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    // This second player is only asked which swap it would make; the touches come from playUntil.
    // The test relies on both choosing the same pair on the same resting board.
    StagePlayer watcher(StagePlayer::headlessFinger(*game));
    ASSERT_TRUE(game->runUntil([&] { return watcher.chooseSwap().has_value(); }, 5 * kFramesPerSecond))
        << "the board never came to rest with a swap to make";
    const StagePlayer::Swap swap = *watcher.chooseSwap();
    CP_SlotControl* dragged = StagePlayer::findTable()->getSlot(swap.column, swap.row);
    CP_SlotControl* other = StagePlayer::findTable()->getSlot(swap.toColumn, swap.toRow);
    bool moved = false;
    // Nothing over the board (the lose screen's buttons, the money plates) may take the touch.
    playUntil([&] { return moved; }, 1, false, [&] {
        // Both slots must be in the move state in the same frame. The result is latched because
        // that state passes, and a later frame would otherwise clear it.
        moved = moved || (dragged->getState() == eSlot_Move && other->getState() == eSlot_Move);
    });
    EXPECT_TRUE(moved) << "the drag never reached the board";
}

TEST_F(StageScreensTest, ThePlayersTouchesFillTheBarWhileTheAIFillsItsOwnUntilTheFightingStageComes)
{
    reachVersusReady(false);
    ASSERT_FALSE(HasFatalFailure());
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    CP_RoundControl* roundControl = StagePlayer::findRound();
    ASSERT_NE(roundControl, nullptr);
    EXPECT_EQ(roundControl->getRound(), 1);
    EXPECT_TRUE(roundControl->isTimerRunning());

    // The largest counts seen are kept, because a bar is looked up anew each time and may be
    // missing or hold fewer blocks by the time the fight begins.
    std::size_t myMost = 0;
    std::size_t otherMost = 0;
    gfx::Node* cubePlate = game->findMember(MatchUI::kScreenID, "cubebtn:");
    ASSERT_NE(cubePlate, nullptr);
    // The money shows once the fighting stage has slid in.
    const bool fought = playUntil([&] { return cubePlate->isVisible(); }, 90, false, [&] {
        if (CP_BattleBarControl* mine = StagePlayer::findBar(CP_BattleMyBarControl::kKind)) {
            myMost = std::max(myMost, mine->getBlocks().size());
        }
        if (CP_BattleBarControl* theirs = StagePlayer::findBar(CP_BattleOtherBarControl::kKind)) {
            otherMost = std::max(otherMost, theirs->getBlocks().size());
        }
    });
    ASSERT_TRUE(fought) << "the fight phase never came";
    // Shows that the scripted player really made moves, so the blocks counted for its bar come
    // from a board that was played.
    EXPECT_GT(player->getMoves(), 5);
    EXPECT_GT(myMost, 0u) << "the player's matches never reached the bar";
    EXPECT_GT(otherMost, 0u) << "the AI never filled its bar";
    // The same timer ran at the start of round 1, so it must have stopped by the time the fight is
    // on screen.
    EXPECT_FALSE(roundControl->isTimerRunning());
}

TEST_F(StageScreensTest, TheBackgroundFadesOutForEachFightAndBackForTheNextRound)
{
    reachVersusReady(false);
    ASSERT_FALSE(HasFatalFailure());
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    CP_GameStageUIMgr* manager = nullptr;
    for (GameCommandProcess* process : processes()) {
        // Keeps the first process of this type; once one is found, the rest are passed over.
        manager = manager != nullptr ? manager : dynamic_cast<CP_GameStageUIMgr*>(process);
    }
    ASSERT_NE(manager, nullptr);
    // The cast gives null both for a missing background and for one of another type, and the check
    // below catches either.
    auto* picture = dynamic_cast<NormalEntity*>(manager->getBackground());
    ASSERT_NE(picture, nullptr) << "no background under the screens";
    gfx::Sprite* background = picture->getSprite();
    EXPECT_EQ(background->getOpacity(), 255);

    gfx::Node* cubePlate = game->findMember(MatchUI::kScreenID, "cubebtn:");
    // The last argument leaves the board untouched, so this also shows that the fight comes
    // without a single move by the player.
    ASSERT_TRUE(playUntil([&] { return cubePlate->isVisible(); }, 60, true)) << "the fight phase never came";
    EXPECT_EQ(background->getOpacity(), 0) << "the background stays over the fight";
    CP_RoundControl* roundControl = StagePlayer::findRound();
    ASSERT_TRUE(playUntil([&] { return roundControl->getRound() == 2; }, 120, true)) << "no second round";
    // The round number may change before the fade has ended. A second and one frame leave it time
    // to reach exactly 255.
    game->stepFrames(kFramesPerSecond + 1);
    EXPECT_EQ(background->getOpacity(), 255) << "the background never came back for the next round";
}

TEST_F(StageScreensTest, TheBackKeyPausesTheRoundUnderTheMenuAndResumeGivesItBack)
{
    reachVersusReady(false);
    ASSERT_FALSE(HasFatalFailure());
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());

    game->pressBack();
    ASSERT_TRUE(game->runUntil([&] { return menu() != nullptr; }, kFramesPerSecond)) << "no pause menu";
    game->stepFrame();
    EXPECT_TRUE(paused());
    EXPECT_FALSE(menu()->isResult());
    // The battle keeps its own note of the menu besides the menu screen itself. Both are checked
    // on opening and on closing, since they must agree.
    EXPECT_TRUE(battle()->isMenuShown());

    ASSERT_TRUE(game->tapMember(QuestUI::kScreenID, "esc:"));
    ASSERT_TRUE(game->runUntil([&] { return menu() == nullptr; }, kFramesPerSecond)) << "the menu never went";
    EXPECT_FALSE(paused());
    EXPECT_FALSE(battle()->isMenuShown());

    // The back key while the menu is up closes it as its close button would, and opens no other.
    game->pressBack();
    // Being present is not enough: the second press waits until the menu takes touches, so that it
    // meets a menu ready to be closed.
    ASSERT_TRUE(game->runUntil([&] { return menu() != nullptr && menu()->isTouchEnabled(); }, kFramesPerSecond));
    game->pressBack();
    ASSERT_TRUE(game->runUntil([&] { return menu() == nullptr; }, kFramesPerSecond)) << "the back key left it up";
    // If the press that closed the menu also asked for a new one, it would show up within these
    // frames.
    game->stepFrames(3);
    EXPECT_FALSE(paused());
    EXPECT_EQ(menu(), nullptr);
    EXPECT_FALSE(battle()->isMenuShown());
}

TEST_F(StageScreensTest, GoingToTheBackgroundStopsTheBattleAtOnceAndComesBackUnderThePauseMenu)
{
    reachVersusReady(false);
    ASSERT_FALSE(HasFatalFailure());
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());

    CP_RoundControl* roundControl = StagePlayer::findRound();
    ASSERT_NE(roundControl, nullptr);
    // A timer already standing still would make the comparison of elapsed time below pass without
    // proving anything.
    ASSERT_TRUE(roundControl->isTimerRunning());
    const float elapsed = roundControl->getElapsed();
    game->enterBackground();
    // No frame is stepped between going to the background and this check, so the pause has to be
    // set within the call itself and not by a later update.
    EXPECT_TRUE(paused()) << "gameplay must stop before any frame runs";
    game->enterForeground();
    ASSERT_TRUE(game->runUntil([&] { return menu() != nullptr; }, kFramesPerSecond)) << "no pause menu after the return";
    EXPECT_TRUE(paused());
    game->stepFrames(kFramesPerSecond);
    // Exact float equality is meant: the value was read before the background came, and even one
    // update adding frame time would change it.
    EXPECT_EQ(roundControl->getElapsed(), elapsed) << "the round went on while the game was away or under the menu";

    ASSERT_TRUE(game->tapMember(QuestUI::kScreenID, "esc:"));
    ASSERT_TRUE(game->runUntil([&] { return menu() == nullptr; }, kFramesPerSecond));
    EXPECT_FALSE(paused());
}

TEST_F(StageScreensTest, TheMainMenuButtonOfThePauseMenuLeavesTheBattle)
{
    reachVersusReady(false);
    ASSERT_FALSE(HasFatalFailure());
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    // Takes the on-screen pause button, where the other pause tests use the back key or the
    // background.
    ASSERT_TRUE(game->tapMember(MatchUI::kScreenID, "pause:"));
    ASSERT_TRUE(game->runUntil([&] { return menu() != nullptr; }, kFramesPerSecond)) << "no pause menu";
    // In the battle's pause menu, the member with this name is the button that leads to the main
    // menu.
    ASSERT_TRUE(game->tapMember(QuestUI::kScreenID, "achivements:"));
    ASSERT_TRUE(game->runUntilScene(eGameScene_MainMenu, 3 * kFramesPerSecond)) << "the main menu never came";
    // The pause belongs to the battle and must be lifted on leaving, or the main menu would come
    // up with the game still paused.
    EXPECT_FALSE(paused());
}


} // namespace
} // namespace qv::test
