// A survival run in the whole game, headless, from launch: the logo, the main menu, survival,
// character select (a buy refused for too little gold with the money unchanged, a buy with enough,
// the choice for a heart), the stage, a won battle, the next opponent, a lost battle and back to
// the main menu; then a restart reads the money, the hearts and the bought character back from
// the save.
#include "MenuTestSupport.h"
#include "Stage/Resource/StageTestSupport.h"

#include "Data/Tables/CharacterInfo.h"
#include "Scene/CharacterSelect/Resource/CharacterSelectUI.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/MainMenu/Resource/MainUI.h"
#include "Scene/Stage/Battle/CP_RevivalControl.h"

namespace qv::test {
namespace {

// Seconds of game time a battle may take at most here.
constexpr int kBattleBound = 6 * 60;
constexpr const char* kBought = "SwiftArcher";     // the second of the roster, 1500 gold
constexpr const char* kTooDear = "StarMagician";   // the third, 2500 gold

class SurvivalRunTest : public StageTest {
protected:
    void tap(int screenID, const char* member)
    {
        ASSERT_TRUE(game->tapMember(screenID, member)) << member;
        game->stepFrame();
    }
    static CharacterInfo& characters()
    {
        return *static_cast<CharacterInfo*>(InternalDataPool::getPointer()->getGameData(eInternalData_CharacterInfo));
    }
    // Waits for the coin shop the box offered and closes it unused.
    void closeCoinShop()
    {
        ASSERT_TRUE(game->runUntil(
            [&] {
                GfxBuilderUI* shop = game->findScreen(CoinShopUI::kScreenID);
                return shop != nullptr && shop->isVisible() && shop->isTouchEnabled();
            },
            2 * kFramesPerSecond))
            << "the coin shop was not offered";
        tap(CoinShopUI::kScreenID, "exit:");
        ASSERT_TRUE(game->runUntil([&] { return game->findScreen(CoinShopUI::kScreenID) == nullptr; }, kFramesPerSecond));
    }
    bool resultShown() const { return menu() != nullptr && menu()->isResult(); }

    // Browses character select right until `name` is shown.
    void browseTo(CharacterSelectUI& screen, const std::string& name)
    {
        for (int i = 0; i < 10 && screen.getSelectedCharacter()->name != name; ++i) {
            tap(CharacterSelectUI::kScreenID, "right:");
        }
        ASSERT_EQ(screen.getSelectedCharacter()->name, name);
    }
};

TEST_F(SurvivalRunTest, FromLaunchThroughCharacterSelectAndTwoBattlesBackToTheMenuAndThroughARestart)
{
    launch(HeadlessGame::Config{});
    game->stepFrame();
    EXPECT_TRUE(game->isSceneCurrent(eGameScene_Logo));
    // Survival opens once the campaign has gone far enough; this player has got there.
    sendPlayerCode(GameInfomation::kCodeSurvivalUnlock);
    reachMainMenu();
    ASSERT_NE(waitShown<MainUI>(*game, MainUI::kScreenID), nullptr);
    const int hearts = test::player().getHeartCount();

    tap(MainUI::kScreenID, "surviver:");
    ASSERT_TRUE(game->runUntilScene(eGameScene_CharacterSelect, 2 * kFramesPerSecond));
    CharacterSelectUI* select = waitShown<CharacterSelectUI>(*game, CharacterSelectUI::kScreenID);
    ASSERT_NE(select, nullptr);

    // Too little gold: the coin shop is offered, nothing is bought, no money moves.
    browseTo(*select, kBought);
    const int price = select->getSelectedCharacter()->buyMoney;
    const int goldAtStart = test::player().getGold();
    ASSERT_LT(goldAtStart, price);
    tap(CharacterSelectUI::kScreenID, "unlock:");
    ASSERT_TRUE(waitBox(*game, "MSG_6"));
    tap(MessageBoxConfirm::kScreenID, "confirm:");
    closeCoinShop();
    EXPECT_EQ(test::player().getGold(), goldAtStart);
    EXPECT_FALSE(characters().getCharacter(kBought)->bought);

    // Gold arrives (as a store purchase credits it); now the buy goes through and shatters the lock.
    addGold(price + 100 - goldAtStart);
    ASSERT_TRUE(game->runUntil([&] { return select->getGold() == price + 100 && select->isTouchEnabled(); },
                               kFramesPerSecond))
        << "the gold came and the screen takes touches again";
    tap(CharacterSelectUI::kScreenID, "unlock:");
    ASSERT_TRUE(waitBox(*game, "MSG_5", {price}));
    tap(MessageBoxAlter::kScreenID, "yes:");
    ASSERT_TRUE(game->runUntil([&] { return select->isUnlocking(); }, kFramesPerSecond));
    ASSERT_TRUE(game->runUntil([&] { return !select->isUnlocking(); }, 3 * kFramesPerSecond));
    EXPECT_TRUE(characters().getCharacter(kBought)->bought);
    EXPECT_EQ(test::player().getGold(), 100);

    // A dearer one is refused with the gold left, which stays as it is.
    browseTo(*select, kTooDear);
    tap(CharacterSelectUI::kScreenID, "unlock:");
    ASSERT_TRUE(waitBox(*game, "MSG_6"));
    tap(MessageBoxConfirm::kScreenID, "confirm:");
    closeCoinShop();
    EXPECT_EQ(test::player().getGold(), 100);
    EXPECT_FALSE(characters().getCharacter(kTooDear)->bought);

    // The bought one is chosen for a heart.
    ASSERT_TRUE(game->runUntil([&] { return select->isTouchEnabled(); }, kFramesPerSecond));
    tap(CharacterSelectUI::kScreenID, "left:");
    ASSERT_EQ(select->getSelectedCharacter()->name, kBought);
    tap(CharacterSelectUI::kScreenID, "next:");
    ASSERT_TRUE(game->runUntilScene(eGameScene_Stage, 2 * kFramesPerSecond));
    EXPECT_EQ(test::player().getHeartCount(), hearts - 1);
    EXPECT_EQ(characters().getSelected()->name, kBought);

    // The first opponent, beaten by the scripted player.
    ASSERT_TRUE(game->runUntilScreen(StageUI::kScreenID, 5 * kFramesPerSecond));
    waitVersusReady();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(versus()->getMyData()->name, kBought);
    EXPECT_EQ(versus()->getStageNumber(), 1);
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(playUntil([&] { return resultShown(); }, kBattleBound)) << "the first battle never ended";
    ASSERT_TRUE(battle()->isWon());
    const int goldAfterWin = test::player().getGold();
    EXPECT_GT(goldAfterWin, 100) << "the win pays";

    // The next opponent, and a player who leaves the board alone loses.
    ASSERT_TRUE(game->tapMember(QuestUI::kScreenID, "next:"));
    ASSERT_TRUE(game->runUntilScreen(StageUI::kScreenID, 5 * kFramesPerSecond));
    waitVersusReady();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(versus()->getStageNumber(), 2);
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(playUntil(
        [&] { return StagePlayer::findRevival() != nullptr && game->findScreen(MessageBoxAlter::kScreenID) != nullptr; },
        kBattleBound, true))
        << "the revival was never offered";
    ASSERT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, "no:"));
    ASSERT_TRUE(playUntil([&] { return resultShown(); }, kBattleBound, true)) << "the lost battle never ended";
    EXPECT_FALSE(battle()->isWon());
    ASSERT_TRUE(game->tapMember(QuestUI::kScreenID, "next:"));
    ASSERT_TRUE(game->runUntil([&] { return menu() == nullptr; }, kFramesPerSecond));
    ASSERT_TRUE(game->tapMember(MatchUI::kScreenID, "mainmenu:"));
    ASSERT_TRUE(game->runUntilScene(eGameScene_MainMenu, 5 * kFramesPerSecond));
    MainUI* back = waitShown<MainUI>(*game, MainUI::kScreenID);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getGold(), goldAfterWin);
    EXPECT_EQ(back->getHeartCount(), hearts - 1);
    const int cubes = test::player().getCube();

    // A restart reads it all back.
    launch(HeadlessGame::Config{});
    reachMainMenu();
    MainUI* restarted = waitShown<MainUI>(*game, MainUI::kScreenID);
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(restarted->getGold(), goldAfterWin);
    EXPECT_EQ(restarted->getCubes(), cubes);
    EXPECT_EQ(restarted->getHeartCount(), hearts - 1);
    EXPECT_TRUE(restarted->isSurvivalUnlocked());
    EXPECT_TRUE(characters().getCharacter(kBought)->bought);
    EXPECT_FALSE(characters().getCharacter(kTooDear)->bought);
}

} // namespace
} // namespace qv::test
