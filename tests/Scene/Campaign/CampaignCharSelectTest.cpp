// The campaign character screen and its item popup in the whole game, headless, over saves
// written before launch: equipping a weapon and an armour (the screen's numbers and the slots),
// taking them off, selling (paid once, for the item removed), the characters turned round at both
// ends, the level-up paid once and refused without the gold, at a level whose price does not fit
// an int, and a drawn item joining the inventory.
#include "CampaignTestSupport.h"

#include "Data/Messages/SI_ItemSellInfo.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Records/InvenDataInfo.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/HeartUI.h"
#include "Scene/Global/Resource/ItemShopUI.h"

#include <climits>
#include <cstdio>
#include <string>

namespace qv::test {
namespace {

// Checks the price rules on their own, then drives the character screen by taps and message boxes
// in a headless game started over a prepared save. The fixture's helpers each carry one action
// through its popup, box and effect, and the tests then compare three views of the result: the
// labels, the screen's own icons and slots, and the data tables behind them. Items are named
// throughout by their inventory index, which counts from 1 in the order of the save.
TEST(CampaignPrices, LevelUpsAndSalesCostWhatTheRulesSay)
{
    struct LevelCase {
        int level;
        long long price;
    };
    // The prices follow level * (level - 1) * 200 + 500: level 3 gives 3 * 2 * 200 + 500 = 1700.
    // Level 4000 gives 3,199,200,500, which is why the price is a long long and the factors here
    // start from 4000LL.
    for (const LevelCase c : {LevelCase{1, 500}, LevelCase{2, 900}, LevelCase{3, 1700}, LevelCase{4, 2900},
                              LevelCase{4000, 4000LL * 3999 * 200 + 500}}) {
        EXPECT_EQ(AvataDataInfo::getLevelUpPrice(c.level), c.price) << "level " << c.level;
    }
    EXPECT_GT(AvataDataInfo::getLevelUpPrice(4000), INT_MAX) << "the price of level 4000 does not fit an int";
    // Both values fit 100 times the square of the argument: 1 gives 100 and 3 gives 900.
    EXPECT_EQ(EquipUI::sellPrice(1), 100);
    EXPECT_EQ(EquipUI::sellPrice(3), 900);
    // A tenth of the value for each level: 470 * 0.1 * 2 = 94. The screen's "+47.0" at level 1 and
    // "+94.0" at level 2 come from the same rule.
    EXPECT_DOUBLE_EQ(CampaignCharSelectUI::levelBonus(470, 2), 94.0);
}

class CampaignCharSelectTest : public CampaignTest {
protected:
    // Opens the character screen of map 1 over `save`.
    void openScreen(const SaveFixture& save)
    {
        openCampaign(save);
        // A failed ASSERT leaves only the function it stands in. Without this check the helper
        // would go on to tap a map that never opened, and the tests repeat the check after each
        // helper for the same reason.
        ASSERT_FALSE(HasFatalFailure());
        openCharacterScreen(1);
    }
    std::string label(const char* member) const { return text(CampaignCharSelectUI::kScreenID, member); }
    int freeCount() const { return static_cast<int>(characters()->getFreeIcons().size()); }

    // Opens the item popup on `invenIndex` and taps its equip button.
    void equip(int invenIndex)
    {
        openItem(invenIndex);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(game->tapMember(EquipUI::kScreenID, "equip:"));
        ASSERT_TRUE(game->runUntil([&] { return popup() == nullptr; }, 2 * kFramesPerSecond));
        game->stepFrames(3);
    }
    // Opens the item popup on `invenIndex`, sells it and agrees.
    void sell(int invenIndex)
    {
        openItem(invenIndex);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(text(EquipUI::kScreenID, "selltext:"), "Sell 100");
        ASSERT_TRUE(game->tapMember(EquipUI::kScreenID, "sell:"));
        answerBox(MessageBoxAlter::kScreenID, "yes:", InternalDataPool::localizedText("MSG_8"));
        ASSERT_TRUE(game->runUntil([&] { return popup() == nullptr; }, 2 * kFramesPerSecond));
        game->stepFrames(3);
    }
    // Taps "levelup:", agrees to the price, and waits until the effect is over.
    void levelUp(int expectedPrice, const char* answerKey = nullptr)
    {
        ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "levelup:"));
        answerBox(MessageBoxAlter::kScreenID, "yes:",
                  formatDataText(InternalDataPool::localizedText("MSG_5"), {expectedPrice}));
        ASSERT_FALSE(HasFatalFailure());
        if (answerKey != nullptr) {
            answerBox(MessageBoxConfirm::kScreenID, "confirm:", InternalDataPool::localizedText(answerKey));
            return;
        }
        ASSERT_TRUE(game->runUntil([&] { return characters()->isLevelUpRunning(); }, kFramesPerSecond))
            << "the level-up effect never started";
        // With touches off, a second tap on the button cannot start another purchase while the
        // first is still playing.
        EXPECT_FALSE(characters()->isTouchEnabled()) << "the screen takes touches during the level-up";
        int frames = 0;
        ASSERT_TRUE(game->runUntil(
            [&] {
                ++frames;
                return !characters()->isLevelUpRunning();
            },
            10 * kFramesPerSecond))
            << "the level-up effect never ended";
        // The ring six times (1.2 s), the white flash (1 s), then the burst (1 s).
        EXPECT_GE(frames, 3 * kFramesPerSecond) << "the effect was cut short";
        game->stepFrames(2);
        EXPECT_TRUE(characters()->isTouchEnabled()) << "touches stay off after the level-up";
    }
};

// A bonus as the screen writes it.
std::string bonusText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "+%.1f", value);
    return text;
}

SaveFixture warriorWithThreeItems()
{
    SaveFixture save;
    // These get the inventory indices 1, 2 and 3, and the -1 marks an item that nobody wears.
    save.items = {{kBroadsword, -1}, {kPlate, -1}, {kShortbow, -1}};
    return save;
}

TEST_F(CampaignCharSelectTest, ShowsTheCharacterWithItsNumbersAndTheFreeItemsByWhoMayWearThem)
{
    openScreen(warriorWithThreeItems());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(characters()->getCharacterCount(), 1) << "only the characters the player has";
    const AvataDataInfo* warrior = hero("IronWarrior");
    EXPECT_EQ(label("name:"), warrior->displayName);
    EXPECT_EQ(label("level:"), "1");
    EXPECT_EQ(label("hp:"), std::to_string(warrior->hp));
    EXPECT_EQ(label("addhp:"), "+47.0");
    EXPECT_EQ(label("attack:"), "x" + std::to_string(warrior->needsSlot.physical));
    EXPECT_EQ(label("attackvalue:"), std::to_string(warrior->demage.physical));
    EXPECT_EQ(label("defencevalue:"), "-");
    EXPECT_EQ(label("specialname:"), warrior->skillName);
    EXPECT_EQ(label("goldtext:"), "1000");
    EXPECT_TRUE(visible(CampaignCharSelectUI::kScreenID, "weapon:"));
    EXPECT_FALSE(visible(CampaignCharSelectUI::kScreenID, "addattack:"));

    ASSERT_EQ(freeCount(), 3);
    // The warrior's own items in white, the archer's bow in black.
    const auto& icons = characters()->getFreeIcons();
    EXPECT_EQ(icons.at(1)->getColor().r, 255);
    EXPECT_EQ(icons.at(2)->getColor().r, 255);
    EXPECT_EQ(icons.at(3)->getColor().r, 0);
    EXPECT_NE(icons.at(1)->getPosition(), icons.at(2)->getPosition()) << "each free item has a cell of its own";
}

TEST_F(CampaignCharSelectTest, EquipsAWeaponAndAnArmourAndTakesThemOffAgain)
{
    openScreen(warriorWithThreeItems());
    ASSERT_FALSE(HasFatalFailure());
    const AvataDataInfo* warrior = hero("IronWarrior");
    // Even with nothing worn this label holds the level's bonus, so it is kept to compare with
    // after the weapon has come off.
    const std::string physicalBonus = label("addattackvalue:");

    equip(1);
    ASSERT_FALSE(HasFatalFailure());
    // The pointer is fetched once and read again after each change below, so the test relies on
    // the screen updating this same object in place when items go on or come off.
    const EquipInfo* worn = characters()->getEquipInfo("IronWarrior");
    ASSERT_NE(worn, nullptr);
    ASSERT_NE(worn->weapon, nullptr);
    EXPECT_EQ(worn->weapon->invenIndex, 1);
    EXPECT_FALSE(visible(CampaignCharSelectUI::kScreenID, "weapon:")) << "the slot shows the item instead";
    EXPECT_TRUE(visible(CampaignCharSelectUI::kScreenID, "iconattack:"));
    EXPECT_FALSE(visible(CampaignCharSelectUI::kScreenID, "iconmagic:"));
    EXPECT_EQ(label("addattack:"), "+8.0");
    EXPECT_NE(label("addattackvalue:"), physicalBonus);
    // A tenth of the base damage for level 1 plus the broadsword's 8: a base of 50 would show
    // "+13.0".
    EXPECT_EQ(label("addattackvalue:"), bonusText(warrior->demage.physical * 0.1 + 8.0));
    // The slot is only the screen's view. The table's record has to name the wearer too, as that
    // is where the item's owner is looked up.
    EXPECT_EQ(table<ItemInfo>(eInternalData_ItemInfo)->getInventory().getData(1)->equippedBy, kWarrior);

    equip(2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(worn->armor, nullptr);
    EXPECT_EQ(worn->armor->invenIndex, 2);
    EXPECT_TRUE(visible(CampaignCharSelectUI::kScreenID, "iconskill:")) << "the plate raises skill damage";
    EXPECT_EQ(label("addarmor:"), "+12.0");
    // Three free items less the two now worn.
    EXPECT_EQ(freeCount(), 1);

    // The bow is not the warrior's: it stays free, and the player is told.
    openItem(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->tapMember(EquipUI::kScreenID, "equip:"));
    answerBox(MessageBoxConfirm::kScreenID, "confirm:", InternalDataPool::localizedText("MSG_7"));
    ASSERT_FALSE(HasFatalFailure());
    // The refusal closes only its own box. The item popup is still open and has to be left by its
    // exit button before the screen can be tapped again.
    ASSERT_NE(popup(), nullptr);
    ASSERT_TRUE(game->tapMember(EquipUI::kScreenID, "exit:"));
    ASSERT_TRUE(game->runUntil([&] { return popup() == nullptr; }, 2 * kFramesPerSecond));
    game->stepFrames(2);
    EXPECT_EQ(freeCount(), 1);
    EXPECT_TRUE(table<ItemInfo>(eInternalData_ItemInfo)->getInventory().getData(3)->isFree());

    // A touch on the worn weapon takes it off.
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "weapon:"));
    // The slot is emptied some frames after the tap, so the test waits for the data first and
    // gives the labels two more frames.
    ASSERT_TRUE(game->runUntil([&] { return worn->weapon == nullptr; }, kFramesPerSecond));
    game->stepFrames(2);
    EXPECT_TRUE(visible(CampaignCharSelectUI::kScreenID, "weapon:"));
    EXPECT_FALSE(visible(CampaignCharSelectUI::kScreenID, "iconattack:"));
    EXPECT_EQ(label("addattackvalue:"), physicalBonus);
    EXPECT_EQ(freeCount(), 2);
    EXPECT_TRUE(table<ItemInfo>(eInternalData_ItemInfo)->getInventory().getData(1)->isFree());
}

// Taking an item off needs an empty cell to put it in. The save fills all the cells with bows,
// indices 1 to 15, and adds a worn broadsword as index 16, so the tap on the weapon has to leave
// both the slot and the record as they were.
TEST_F(CampaignCharSelectTest, WithFifteenFreeItemsNothingIsTakenOff)
{
    SaveFixture save;
    save.items.assign(CampaignCharSelectUI::kInvenCells, SaveFixture::Item{kShortbow, -1});
    save.items.push_back({kBroadsword, kWarrior});
    openScreen(save);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(freeCount(), CampaignCharSelectUI::kInvenCells);
    const EquipInfo* worn = characters()->getEquipInfo("IronWarrior");
    ASSERT_NE(worn->weapon, nullptr);

    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "weapon:"));
    // Nothing is expected to change, so there is no event to wait for; a full second gives a wrong
    // removal time to show.
    game->stepFrames(kFramesPerSecond);
    EXPECT_NE(worn->weapon, nullptr) << "no cell is left for it";
    EXPECT_EQ(table<ItemInfo>(eInternalData_ItemInfo)->getInventory().getData(16)->equippedBy, kWarrior);
}

TEST_F(CampaignCharSelectTest, ASaleIsPaidOnceForTheItemRemoved)
{
    openScreen(warriorWithThreeItems());
    ASSERT_FALSE(HasFatalFailure());
    sell(3);
    ASSERT_FALSE(HasFatalFailure());
    // 1000 gold at the start plus the sale price of 100.
    EXPECT_EQ(player()->getGold(), 1100);
    EXPECT_EQ(label("goldtext:"), "1100");
    EXPECT_EQ(freeCount(), 2);
    EXPECT_EQ(table<ItemInfo>(eInternalData_ItemInfo)->getInventory().getData(3), nullptr);

    // The same sale again, as a stale popup would send it: nothing is paid, nothing changes.
    auto* again = new SI_ItemSellInfo(0);
    // Index 3 left the table with the first sale. The payment has to depend on an item really
    // being removed, not on the price carried in the message, or this would bring the gold to
    // 1200.
    again->invenIndex = 3;
    again->price = EquipUI::sellPrice(1);
    again->forward = true;
    again->addObserveID(eInternalData_ItemInfo);
    InternalDataPool::getPointer()->addSubjectInfo(again);
    game->stepFrames(5);
    EXPECT_EQ(player()->getGold(), 1100);
    EXPECT_EQ(label("goldtext:"), "1100");
    EXPECT_EQ(freeCount(), 2);
}

TEST_F(CampaignCharSelectTest, LevelsUpForThePriceOnceAndRefusesWithoutTheGold)
{
    openScreen(SaveFixture{});
    ASSERT_FALSE(HasFatalFailure());
    // The price of level 1 takes the 1000 gold down to 500, which is then too little for the 900
    // of level 2.
    levelUp(500);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(player()->getGold(), 500);
    EXPECT_EQ(hero("IronWarrior")->level, 2);
    EXPECT_EQ(label("level:"), "2");
    EXPECT_EQ(label("goldtext:"), "500");
    EXPECT_EQ(label("addhp:"), "+94.0");

    // Level 2 costs 900: the coin shop is offered, nothing is paid.
    levelUp(900, "MSG_6");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->runUntilScreen(CoinShopUI::kScreenID, kFramesPerSecond)) << "the OK leads to the coin shop";
    game->stepFrames(kFramesPerSecond);
    ASSERT_TRUE(game->tapMember(CoinShopUI::kScreenID, "exit:"));
    ASSERT_TRUE(game->runUntil([&] { return game->findScreen(CoinShopUI::kScreenID) == nullptr; }, kFramesPerSecond));
    game->stepFrames(2);
    EXPECT_EQ(player()->getGold(), 500);
    EXPECT_EQ(hero("IronWarrior")->level, 2);
    EXPECT_EQ(label("level:"), "2");
    EXPECT_TRUE(characters()->isTouchEnabled());

    // Saying no pays nothing either.
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "levelup:"));
    answerBox(MessageBoxAlter::kScreenID, "no:", formatDataText(InternalDataPool::localizedText("MSG_5"), {900}));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(player()->getGold(), 500);
    EXPECT_TRUE(characters()->isTouchEnabled());
}

// The player holds the most gold an int can hold and still has too little. Cut down to 32 bits,
// the price of 3,199,200,500 would turn into -1,095,766,796, which any amount of gold covers, so
// the comparison has to be made in the wider type.
TEST_F(CampaignCharSelectTest, ALevelWhosePriceDoesNotFitAnIntIsNeverCharged)
{
    SaveFixture save;
    save.heroes = {{"IronWarrior", 4000}};
    save.gold = INT_MAX;
    openScreen(save);
    ASSERT_FALSE(HasFatalFailure());
    // The level is read back from the loaded hero, so that the price in the expected text is the
    // one the screen works out.
    const int level = hero("IronWarrior")->level;
    const long long price = AvataDataInfo::getLevelUpPrice(level);
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "levelup:"));
    answerBox(MessageBoxAlter::kScreenID, "yes:", formatDataText(InternalDataPool::localizedText("MSG_5"), {price}));
    ASSERT_FALSE(HasFatalFailure());
    answerBox(MessageBoxConfirm::kScreenID, "confirm:", InternalDataPool::localizedText("MSG_6"));
    ASSERT_FALSE(HasFatalFailure());
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(player()->getGold(), INT_MAX);
    EXPECT_EQ(hero("IronWarrior")->level, level);
}

TEST_F(CampaignCharSelectTest, TurnsRoundTheCharactersAtBothEnds)
{
    SaveFixture save;
    save.heroes = {{"IronWarrior", 1}, {"SwiftArcher", 3}, {"StarMagician", 1}, {"CrimsonPikeman", 2}};
    save.items = {{kShortbow, -1}};
    openScreen(save);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(characters()->getCharacterCount(), 4);
    const int first = characters()->getSelectedPosition();
    ASSERT_EQ(first, 0);
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "left:"));
    game->stepFrame();
    EXPECT_EQ(characters()->getSelectedPosition(), 3) << "left of the first is the fourth";
    const AvataDataInfo* fourth = characters()->getSelected();
    EXPECT_EQ(label("name:"), fourth->displayName);
    EXPECT_EQ(label("level:"), std::to_string(fourth->level));
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "right:"));
    game->stepFrame();
    EXPECT_EQ(characters()->getSelectedPosition(), 0) << "right of the fourth is the first";

    // The bow is white for the archer only.
    for (int step = 0; step < 4; ++step) {
        const bool archer = characters()->getSelected()->name == "SwiftArcher";
        EXPECT_EQ(characters()->getFreeIcons().at(1)->getColor().r, archer ? 255 : 0)
            << characters()->getSelected()->name;
        ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "right:"));
        game->stepFrame();
    }
}

// The heart is asked for before the scene changes: the campaign has to stay the current scene and
// the count has to stay at 0, not drop below it.
TEST_F(CampaignCharSelectTest, WithoutAHeartTheBattleWaitsAndTheHeartShopIsOffered)
{
    SaveFixture save;
    save.hearts = 0;
    openScreen(save);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "next:"));
    answerBox(MessageBoxConfirm::kScreenID, "confirm:", InternalDataPool::localizedText("MSG_18"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(game->runUntilScreen(HeartUI::kScreenID, kFramesPerSecond)) << "the OK leads to the heart shop";
    EXPECT_TRUE(game->isSceneCurrent(eGameScene_Campaign));
    EXPECT_EQ(player()->getHeartCount(), 0);
}

TEST_F(CampaignCharSelectTest, WithTheHeartsFullTheHeartPlateSaysSo)
{
    openScreen(SaveFixture{});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(label("hearttimetext:"), "Full");
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "heart:"));
    answerBox(MessageBoxConfirm::kScreenID, "confirm:", InternalDataPool::localizedText("MSG_17"));
    ASSERT_FALSE(HasFatalFailure());
    // With nothing to refill, confirming the box leads back to the screen and not on to the heart
    // shop.
    EXPECT_EQ(game->findScreen(HeartUI::kScreenID), nullptr);
    game->stepFrames(2);
    EXPECT_TRUE(characters()->isTouchEnabled());
}

TEST_F(CampaignCharSelectTest, AnItemDrawnInTheShopJoinsTheInventory)
{
    openScreen(warriorWithThreeItems());
    ASSERT_FALSE(HasFatalFailure());
    // The shop button, a cube draw (the 10 cubes of a first start pay for one), yes.
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "shop:"));
    ASSERT_TRUE(game->runUntilScreen(ItemShopUI::kScreenID, kFramesPerSecond)) << "no item shop";
    game->stepFrames(kFramesPerSecond / 2);
    ASSERT_TRUE(game->tapMember(ItemShopUI::kScreenID, "cubebuy:"));
    answerBox(MessageBoxAlter::kScreenID, "yes:", formatDataText(InternalDataPool::localizedText("MSG_3"), {10}));
    ASSERT_FALSE(HasFatalFailure());
    // The draw arrives through the data, not at the tap, so the test waits for the count to go
    // from 3 to 4. The new item takes the next index, 4, which is how its icon is found below.
    ASSERT_TRUE(game->runUntil([&] { return freeCount() == 4; }, 10 * kFramesPerSecond))
        << "the drawn item never reached the inventory";
    EXPECT_EQ(player()->getCube(), 0);
    EXPECT_EQ(label("cubetext:"), "0");
    EXPECT_NE(characters()->getFreeIcons().at(4)->getParent(), nullptr) << "the new icon sits in a cell";
    ASSERT_TRUE(game->runUntil([&] { return game->findScreen(ItemShopUI::kScreenID) == nullptr; }, 10 * kFramesPerSecond))
        << "the shop never closed";
    game->stepFrames(2);
    EXPECT_TRUE(characters()->isTouchEnabled()) << "the screen takes touches again once the shop has gone";
}

} // namespace
} // namespace qv::test
