// Character select in the whole game, headless: browsing round the list with each character's
// numbers at level 4, the silhouette and price of a character not bought, buying through the
// character table (enough gold, exactly enough, too little; the money the table keeps is the one
// shown), the padlock's shatter that no button interrupts, choosing a character for a heart (and
// not without one), back to the menu; and pictures in each language.
#include "MenuTestSupport.h"
#include "Support/FramePictures.h"

#include "Data/Records/AvataDataInfoCopy.h"
#include "Data/Tables/CharacterInfo.h"
#include "Scene/CharacterSelect/Resource/CharacterSelectUI.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/HeartUI.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/MainMenu/Resource/MainUI.h"

#include <string>

namespace qv::test {
namespace {

constexpr int kScreen = CharacterSelectUI::kScreenID;

// Each test starts with open() and then works the screen only by taps, comparing what it shows
// with the records in the data pool. Two copies of the money are in play, the player's in the pool
// and the screen's own figure, so the tests wait for the second to catch up with the first before
// they tap.
class CharacterSelectUITest : public MenuTest {
protected:
    // Goes in through the main menu and gives back the shown screen, or nullptr when the menu or
    // the screen does not appear, so callers check the result first. It uses EXPECT because ASSERT
    // returns without a value and does not compile in a function that returns one.
    CharacterSelectUI* open()
    {
        launchWithSurvival();
        if (waitShown<MainUI>(MainUI::kScreenID) == nullptr) {
            return nullptr;
        }
        tap(MainUI::kScreenID, "surviver:");
        EXPECT_TRUE(game->runUntilScene(eGameScene_CharacterSelect, 2 * kFramesPerSecond));
        return waitShown<CharacterSelectUI>(kScreen);
    }
    static CharacterInfo& characters()
    {
        // Asked of the pool at each call, never kept, so a call after a relaunch does not go
        // through a reference taken before it. The cast is unchecked: the table ID and the type
        // have to match.
        return *static_cast<CharacterInfo*>(InternalDataPool::getPointer()->getGameData(eInternalData_CharacterInfo));
    }
    // A reference to the table's own record, not a copy, so a test holding it sees `bought` change
    // when the purchase goes through. The position has to lie between 0 and count() - 1.
    static AvataDataInfo& character(int position) { return *characters().getAvatars().getData(position); }
    static int count() { return static_cast<int>(characters().getAvatars().size()); }
    std::string shown(const char* member) const { return text(kScreen, member); }

    // Browses right until the character `name` is shown.
    void browseTo(CharacterSelectUI& screen, const std::string& name)
    {
        for (int i = 0; i < count() && screen.getSelectedCharacter()->name != name; ++i) {
            tap(kScreen, "right:");
        }
        ASSERT_EQ(screen.getSelectedCharacter()->name, name);
    }
    // Taps Unlock and answers the price question with yes; false when it was not asked.
    bool buyShown()
    {
        game->tapMember(kScreen, "unlock:");
        game->stepFrame();
        // The box has to name the price of the character on show. With too little gold another
        // message comes up instead, so the wait fails and the caller gets false.
        if (!waitBox("MSG_5", {static_cast<CharacterSelectUI*>(game->findScreen(kScreen))->getSelectedCharacter()->buyMoney})) {
            return false;
        }
        game->tapMember(MessageBoxAlter::kScreenID, "yes:");
        return waitNoBox();
    }
};

TEST_F(CharacterSelectUITest, BrowsesRoundTheListWithEachCharactersNumbersAtLevelFour)
{
    CharacterSelectUI* screen = open();
    ASSERT_NE(screen, nullptr);
    // The steps below go to position 1, so the list needs at least two characters.
    ASSERT_GE(count(), 2);
    EXPECT_EQ(screen->getSelectedPosition(), 0) << "the first of the list comes first";

    struct Step {
        const char* button;
        int position;
    };
    // The steps build on each other from position 0. With three characters they visit 2, 0, 1 and
    // 0, so the list is crossed at its end in both directions.
    const Step steps[] = {{"left:", count() - 1}, {"right:", 0}, {"right:", 1}, {"left:", 0}};
    for (const Step step : steps) {
        tap(kScreen, step.button);
        ASSERT_EQ(screen->getSelectedPosition(), step.position) << step.button;
        // Levelled up on a copy, because the record itself is shared with the game and has to keep
        // its base numbers.
        AvataDataInfoCopy expected(character(step.position));
        expected.levelUp(CharacterSelectUI::kShownLevel);
        EXPECT_EQ(shown("nametext:"), expected.name);
        EXPECT_EQ(shown("criticalhit:"), expected.skillName);
        EXPECT_EQ(shown("leveltext:"), "4");
        EXPECT_EQ(shown("pysicalattack:"), std::to_string(expected.demage.physical));
        EXPECT_EQ(shown("pysicalattackneed:"), "x" + std::to_string(expected.needsSlot.physical));
        EXPECT_EQ(shown("magicattack:"), std::to_string(expected.demage.magic));
        EXPECT_EQ(shown("magicattackneed:"), "x" + std::to_string(expected.needsSlot.magic));
        // A dash for every character stepped to: only the slots that defence needs are given as a
        // number.
        EXPECT_EQ(shown("defence:"), "-");
        EXPECT_EQ(shown("defenceneed:"), "x" + std::to_string(expected.needsSlot.defence));
        EXPECT_EQ(shown("attacktext:"), std::to_string(expected.demage.skill));
        EXPECT_EQ(shown("needtext:"), "x" + std::to_string(expected.needsSlot.skill));
        // Guards the checks above: if levelling changed nothing, they would also pass for a screen
        // that shows the unscaled numbers.
        EXPECT_NE(expected.demage.physical, character(step.position).demage.physical) << "scaled, not the table's";

        Entity* picture = screen->getPicture(expected.name);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        // Read from the table, so the same checks serve both states: the next button shows exactly
        // when the three unlock members do not.
        const bool bought = character(step.position).bought;
        EXPECT_EQ(visible(kScreen, "next:"), bought);
        EXPECT_EQ(visible(kScreen, "unlock:"), !bought);
        EXPECT_EQ(visible(kScreen, "unlockview:"), !bought);
        EXPECT_EQ(visible(kScreen, "unlocktext:"), !bought);
        const gfx::Color3B colour = picture->getColor();
        // One channel is enough to tell the two apart: red is 255 in full colour and 0 in the
        // silhouette.
        EXPECT_EQ(colour.r, bought ? 255 : 0) << "a character not bought is a silhouette";
        if (!bought) {
            EXPECT_EQ(shown("unlocktext:"), "Unlock for " + std::to_string(character(step.position).buyMoney) + " Gold");
        }
    }
}

TEST_F(CharacterSelectUITest, BuyingChargesThePriceAtTheTableAndShattersThePadlockWithNoButtonTaken)
{
    struct Case {
        const char* name;
        int position;        // a character not bought yet (the save is kept from case to case)
        int goldAbovePrice;  // what the player holds beyond the price
    };
    // The second case plays on over the first one's save, where position 1 is already bought, so
    // it has to take another character.
    for (const Case c : {Case{"plenty", 1, 700}, Case{"exactly the price", 2, 0}}) {
        SCOPED_TRACE(c.name);
        CharacterSelectUI* screen = open();
        ASSERT_NE(screen, nullptr);
        for (int step = 0; step < c.position; ++step) {
            tap(kScreen, "right:");
        }
        AvataDataInfo& target = character(c.position);
        ASSERT_FALSE(target.bought);
        // Adds the difference, so the starting gold does not matter. With a price of 2000, 700
        // above it and 1000 in hand, 1700 is added and 2700 held; the difference may also be
        // negative.
        addGold(target.buyMoney + c.goldAbovePrice - player().getGold());
        // The screen decides from its own figure whether to ask for the price or to say there is
        // too little, so Unlock is tapped only after the new amount has arrived.
        ASSERT_TRUE(game->runUntil([&] { return screen->getGold() == target.buyMoney + c.goldAbovePrice; },
                                   kFramesPerSecond));

        ASSERT_TRUE(buyShown()) << "the price is asked about";
        ASSERT_TRUE(game->runUntil([&] { return screen->isUnlocking(); }, kFramesPerSecond));
        game->stepFrames(2);
        EXPECT_TRUE(target.bought);
        // The player held the price plus the extra, so exactly the extra is left: 700 in the first
        // case and 0 in the second.
        EXPECT_EQ(player().getGold(), c.goldAbovePrice);
        EXPECT_EQ(screen->getGold(), c.goldAbovePrice);
        EXPECT_TRUE(visible(kScreen, "piece7:")) << "the shards fly";
        EXPECT_FALSE(visible(kScreen, "unlockview:"));

        // While it plays, even a layer that hands the touches back leaves every button dead.
        screen->setTouchEnabled(true);
        EXPECT_FALSE(screen->isTouchEnabled());
        // The results of these taps are ignored on purpose. What counts is that neither the
        // position nor the scene has changed afterwards.
        game->tapMember(kScreen, "right:");
        game->tapMember(kScreen, "back:");
        game->stepFrame();
        EXPECT_EQ(screen->getSelectedPosition(), c.position);
        EXPECT_TRUE(game->isSceneCurrent(eGameScene_CharacterSelect));

        ASSERT_TRUE(game->runUntil([&] { return !screen->isUnlocking(); }, 3 * kFramesPerSecond));
        EXPECT_TRUE(screen->isTouchEnabled());
        EXPECT_TRUE(visible(kScreen, "next:"));
        EXPECT_FALSE(visible(kScreen, "unlock:"));
        EXPECT_FALSE(visible(kScreen, "piece1:"));
        EXPECT_EQ(screen->getPicture(target.name)->getColor().r, 255) << "in its colours";
        EXPECT_EQ(shown("goldtext:"), std::to_string(c.goldAbovePrice));

        launch(HeadlessGame::Config{});
        // Fetched through character() again, since `target` refers to the record from before the
        // relaunch.
        EXPECT_TRUE(character(c.position).bought) << "the purchase was saved";
        EXPECT_EQ(player().getGold(), c.goldAbovePrice);
    }
}

TEST_F(CharacterSelectUITest, TooLittleGoldBuysNothingChangesNoMoneyAndOffersTheCoinShop)
{
    CharacterSelectUI* screen = open();
    ASSERT_NE(screen, nullptr);
    tap(kScreen, "right:");
    const AvataDataInfo& target = character(1);
    const int gold = player().getGold();
    // A precondition: with enough gold the screen would ask for the price and this test would
    // check the wrong path.
    ASSERT_LT(gold, target.buyMoney);
    tap(kScreen, "unlock:");
    ASSERT_TRUE(waitBox("MSG_6"));
    tap(MessageBoxConfirm::kScreenID, "confirm:");
    ASSERT_TRUE(waitNoBox());
    EXPECT_TRUE(game->runUntilScreen(CoinShopUI::kScreenID, kFramesPerSecond));
    EXPECT_FALSE(target.bought);
    EXPECT_EQ(player().getGold(), gold);
    EXPECT_TRUE(visible(kScreen, "unlock:"));
}

TEST_F(CharacterSelectUITest, TheTableRefusesABuyTheScreenThoughtAffordable)
{
    // The screen's gold is what it last heard; the table decides on the gold it keeps.
    CharacterSelectUI* screen = open();
    ASSERT_NE(screen, nullptr);
    tap(kScreen, "right:");
    const AvataDataInfo& target = character(1);
    // The price comes on top of the starting gold, so the screen holds at least enough, hence the
    // >= in the wait.
    addGold(target.buyMoney);
    ASSERT_TRUE(game->runUntil([&] { return screen->getGold() >= target.buyMoney; }, kFramesPerSecond));
    tap(kScreen, "unlock:");
    ASSERT_TRUE(waitBox("MSG_5", {target.buyMoney}));
    addGold(-player().getGold());  // spent elsewhere before the answer
    // Lets the loss reach the table before yes is tapped; otherwise the purchase could still find
    // the gold there.
    game->stepFrames(2);
    tap(MessageBoxAlter::kScreenID, "yes:");
    ASSERT_TRUE(waitBox("MSG_6")) << "told there is too little gold";
    EXPECT_FALSE(target.bought);
    EXPECT_EQ(player().getGold(), 0);
    EXPECT_EQ(screen->getGold(), 0);
    // The shatter belongs to a purchase that went through, so a refused one must not start it.
    EXPECT_FALSE(screen->isUnlocking());
}

TEST_F(CharacterSelectUITest, NextSpendsAHeartOnTheChosenCharacterAndStartsTheBattle)
{
    CharacterSelectUI* screen = open();
    ASSERT_NE(screen, nullptr);
    const int hearts = player().getHeartCount();
    // Waits until the screen has heard the number of hearts, so that next is not tapped on an
    // older count.
    ASSERT_TRUE(game->runUntil([&] { return shown("hearttext:") == std::to_string(hearts); }, kFramesPerSecond));
    tap(kScreen, "next:");
    EXPECT_TRUE(game->runUntilScene(eGameScene_Stage, 2 * kFramesPerSecond));
    EXPECT_EQ(player().getHeartCount(), hearts - 1);
    // Nothing was browsed, so the chosen character is the first of the list.
    EXPECT_EQ(characters().getSelected()->name, character(0).name);
}

TEST_F(CharacterSelectUITest, WithoutAHeartNextOffersTheHeartShopInsteadOfTheBattle)
{
    CharacterSelectUI* screen = open();
    ASSERT_NE(screen, nullptr);
    // The count is read once before the loop, so exactly one spend is sent per heart, however soon
    // each is applied.
    for (int spent = player().getHeartCount(); spent > 0; --spent) {
        sendPlayerCode(GameInfomation::kCodeHeartSpend);
    }
    ASSERT_TRUE(game->runUntil([&] { return shown("hearttext:") == "0"; }, kFramesPerSecond));
    EXPECT_NE(shown("hearttimetext:"), "Full");
    tap(kScreen, "next:");
    ASSERT_TRUE(waitBox("MSG_18"));
    tap(MessageBoxConfirm::kScreenID, "confirm:");
    ASSERT_TRUE(waitNoBox());
    EXPECT_TRUE(game->runUntilScreen(HeartUI::kScreenID, kFramesPerSecond));
    // Another second is run so that a battle starting late would still be caught by the scene
    // check.
    game->stepFrames(kFramesPerSecond);
    EXPECT_TRUE(game->isSceneCurrent(eGameScene_CharacterSelect));
    EXPECT_EQ(player().getHeartCount(), 0);
}

TEST_F(CharacterSelectUITest, TheMoneyPlatesOpenTheShopsAndTheScreenWaitsUnderThem)
{
    CharacterSelectUI* screen = open();
    ASSERT_NE(screen, nullptr);
    for (const char* plate : {"gold:", "cube:"}) {
        SCOPED_TRACE(plate);
        tap(kScreen, plate);
        ASSERT_NE(waitShown<CoinShopUI>(CoinShopUI::kScreenID), nullptr);
        EXPECT_FALSE(screen->isTouchEnabled());
        tap(CoinShopUI::kScreenID, "exit:");
        // Touches come back some frames after the exit tap, and the next plate would not react
        // before that.
        ASSERT_TRUE(game->runUntil([&] { return screen->isTouchEnabled(); }, kFramesPerSecond));
    }
    tap(kScreen, "heart:");
    ASSERT_TRUE(waitBox("MSG_17")) << "the hearts are full";
    tap(MessageBoxConfirm::kScreenID, "confirm:");
    ASSERT_TRUE(game->runUntil([&] { return screen->isTouchEnabled(); }, kFramesPerSecond));
    // The heart plate opens its shop only when a heart is missing, so one is spent and the label
    // awaited before the second tap.
    sendPlayerCode(GameInfomation::kCodeHeartSpend);
    ASSERT_TRUE(game->runUntil([&] { return shown("hearttimetext:") != "Full"; }, kFramesPerSecond));
    tap(kScreen, "heart:");
    EXPECT_TRUE(game->runUntilScreen(HeartUI::kScreenID, kFramesPerSecond));
}

TEST_F(CharacterSelectUITest, BackReturnsToTheMainMenu)
{
    ASSERT_NE(open(), nullptr);
    tap(kScreen, "back:");
    EXPECT_TRUE(game->runUntilScene(eGameScene_MainMenu, 2 * kFramesPerSecond));
}

TEST_F(CharacterSelectUITest, PicturesInEachLanguage)
{
    for (const auto& [language, name] : kLanguages) {
        SCOPED_TRACE(name);
        // Takes the same way in as open(), step by step, because the launch needs a configuration
        // for the language.
        launch(offscreenIn(language));
        sendPlayerCode(GameInfomation::kCodeSurvivalUnlock);
        reachMainMenu();
        ASSERT_NE(waitShown<MainUI>(MainUI::kScreenID), nullptr);
        tap(MainUI::kScreenID, "surviver:");
        ASSERT_TRUE(game->runUntilScene(eGameScene_CharacterSelect, 2 * kFramesPerSecond));
        ASSERT_NE(waitShown<CharacterSelectUI>(kScreen), nullptr);
        game->stepFrames(kFramesPerSecond);
        // The names rely on a new save, where the first character is bought and the second is not.
        // The tap at the end of the first round brings up the locked one, and the half second lets
        // the change settle before its picture.
        for (const char* which : {"bought", "locked"}) {
            const std::unique_ptr<gfx::Image> shot = game->captureFrame();
            ASSERT_NE(shot, nullptr);
            keepPicture(*shot, std::string("characterselectui_") + which + "_" + name + ".png");
            tap(kScreen, "right:");
            game->stepFrames(kFramesPerSecond / 2);
        }
    }
}

} // namespace
} // namespace qv::test
