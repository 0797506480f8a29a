/*
 * Drives ItemInfo with the messages a screen would send and checks the result in the message, the
 * inventory, the player's balance and the save. SetUp writes a small world of characters, player,
 * catalogue and shop; a test then adds a saved inventory or a scripted random source, which has to
 * be in place before start() builds the tables. buy, equip and sell wrap the messages.
 * restartPool() reads the save back, so checks after it prove that a change was stored and not
 * just held in memory.
 */
#include "ScriptedRandom.h"
#include "TableTestFixture.h"

#include "Data/Messages/SI_AddInvenItem.h"
#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Messages/SI_ItemEquipInfo.h"
#include "Data/Messages/SI_ItemSellInfo.h"
#include "Data/Messages/SI_ItemShopBuyInfo.h"
#include "Data/Messages/SI_ItemUnEquipInfo.h"

#include <gtest/gtest.h>

#include <set>

namespace qv::test {
namespace {

// The draws that make getGambleNumber(3, power) give `offset` (0 to 3), then the pick of the item
// within its grade.
std::vector<long> gamble(int offset)
{
    // w = 0 (first pair 0 and 1), so m is the square root of q, the second pair's ratio.
    switch (offset) {
    case 0:
        return {0, 1, 0, 1};
    case 1:
        return {0, 1, 1, 4};  // m = 0.5
    case 2:
        return {0, 1, 1, 2};  // m = 0.71
    default:
        return {0, 1, 1, 1};  // m = 1
    }
}

// index is the place in the inventory and item the catalogue's index. wearer is a character's
// index, or -1 for an item nobody wears.
std::string inventoryEntry(int index, int item, int wearer)
{
    return "<invendata index=\"" + std::to_string(index) + "\" itemindex=\"" + std::to_string(item) +
           "\" reversion=\"" + std::to_string(wearer) + "\"/>";
}

class ItemInfoTest : public TableTest {
protected:
    void SetUp() override
    {
        writeCharacters(4);
        writePlayer(10000, 50);
        writeCatalogue({1, 2, 3, 4, 5, 6, 7});
        writeData("shopinfo.sm", kDeclaration + "<shopinfo cube=\"10\" gold=\"1600\"/>\n");
    }
    // A weapon (index 100 + grade, type attack, or magic for grade 7) and an armour (200 + grade)
    // of each grade, for characters 0 to 3 (the armours not for character 3).
    void writeCatalogue(const std::vector<int>& grades)
    {
        std::string list;
        for (int grade : grades) {
            const std::string g = std::to_string(grade);
            list += "<item index=\"1" + std::string(grade < 10 ? "0" : "") + g + "\" name=\"Blade " + g + "\" type=\"" +
                    (grade == 7 ? "magic" : "attack") + "\" uptype=\"physical\" upvalue=\"" + g +
                    ".5\" grade=\"" + g + "\" price=\"0\" sell=\"0\" file=\"w" + g +
                    ".png\"><job>0</job><job>1</job><job>2</job><job>3</job></item>";
            // The armour follows the weapon of its grade, so pick 0 within a grade is the weapon
            // and pick 1 the armour. sell is 0 in both, which shows that the gold for a sale is
            // not read from here.
            list += "<item index=\"20" + g + "\" name=\"Mail " + g + "\" type=\"armor\" uptype=\"defence\" upvalue=\"" + g +
                    "\" grade=\"" + g + "\" price=\"0\" sell=\"0\" file=\"a" + g +
                    ".png\"><job>0</job><job>1</job><job>2</job></item>";
        }
        writeData("iteminfo.sm", kDeclaration + "<itemlist>" + list + "</itemlist>\n");
    }
    void writeInventory(int lastIndex, const std::string& entries)
    {
        writeSave(kDeclaration + "<inveninfo invenindex=\"" + std::to_string(lastIndex) + "\">" + entries +
                  "</inveninfo>\n");
    }
    InternalDataPool& start()
    {
        return startPool({eInternalData_GameInfomation, eInternalData_CharacterInfo, eInternalData_ItemInfo});
    }
    ItemInfo& items() { return table<ItemInfo>(eInternalData_ItemInfo); }

    struct Purchase {
        bool success;
        int invenIndex;
        int itemIndex;
    };
    Purchase buy(int currency)
    {
        SI_ItemShopBuyInfo message(0);
        message.currency = currency;
        message.cubePrice = 0;  // the shop's own prices are charged, not what a screen believes
        message.goldPrice = 0;
        message.addObserveID(eInternalData_ItemInfo);
        message.addObserveID(eInternalData_GameInfomation);
        deliver(message);
        return {message.success, message.newItem.invenIndex, message.newItem.item.index};
    }
    void equip(int invenIndex, int replaced, int character)
    {
        SI_ItemEquipInfo message(0);
        message.invenIndex = invenIndex;
        message.replacedInvenIndex = replaced;
        message.character = character;
        deliver(message);
    }
    int sell(int invenIndex)
    {
        SI_ItemSellInfo message(0);
        message.invenIndex = invenIndex;
        deliver(message);
        return message.price;
    }
    // False also for an index that is not in the inventory at all, so a test that wants to show an
    // item is worn checks getData or the character's slot as well.
    bool isFree(int invenIndex) { return items().getFreeItems().count(invenIndex) != 0; }
};

TEST_F(ItemInfoTest, ADrawIsChargedAtTheShopsPriceAndAddsAFreeItem)
{
    // The four scripted draws give offset 2, and the draws after them give 1. The cube grade is 4
    // + 2 = 6, and pick 1 of its items 106 and 206 is 206.
    random = std::make_unique<ScriptedRandom>(gamble(2), 1);
    start();
    const Purchase cube = buy(ItemInfo::CURRENCY_CUBE);
    ASSERT_TRUE(cube.success);
    EXPECT_EQ(cube.invenIndex, 1);
    EXPECT_EQ(cube.itemIndex, 206) << "grade 4 + 2, the second item of the grade";
    EXPECT_EQ(player().getCube(), 40);
    EXPECT_EQ(player().getGold(), 10000);
    EXPECT_TRUE(isFree(1));

    const auto added = output->scenesOf<SI_AddInvenItem>();
    ASSERT_EQ(added.size(), 1u);
    // The message points at the inventory's own entry and not at a copy, and it is checked before
    // the second purchase sends another.
    EXPECT_EQ(added[0]->item, items().getInventory().getData(1));
    EXPECT_FLOAT_EQ(added[0]->delayTime, 4.0f);

    const Purchase gold = buy(ItemInfo::CURRENCY_GOLD);
    ASSERT_TRUE(gold.success);
    EXPECT_EQ(gold.invenIndex, 2);
    EXPECT_EQ(player().getGold(), 8400);
    EXPECT_EQ(saved("inveninfo", "invenindex"), "2");

    restartPool();
    ASSERT_EQ(items().getInventory().size(), 2u);
    EXPECT_EQ(items().getInventory().getData(1)->item.index, 206);
    EXPECT_TRUE(isFree(2));
}

TEST_F(ItemInfoTest, ADrawThePlayerCannotPayForDrawsNothing)
{
    // One short of each price, 10 cubes and 1600 gold. The count of draws stays at 0 because the
    // balance is checked before the random sequence is touched.
    writeSave(kDeclaration + "<gameinfomation cube=\"9\" gold=\"1599\"/>\n");
    int draws = 0;
    random = std::make_unique<ScriptedRandom>(std::vector<long>{}, 0, &draws);
    start();
    EXPECT_FALSE(buy(ItemInfo::CURRENCY_CUBE).success);
    EXPECT_FALSE(buy(ItemInfo::CURRENCY_GOLD).success);
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(items().getInventory().empty());
    EXPECT_EQ(player().getCube(), 9);
    EXPECT_EQ(player().getGold(), 1599);
}

TEST_F(ItemInfoTest, FifteenFreeItemsStopTheShopUntilOneIsWorn)
{
    std::string entries;
    for (int index = 1; index <= 15; ++index) {
        entries += inventoryEntry(index, 101, -1);
    }
    writeInventory(15, entries);
    start();
    ASSERT_EQ(items().getFreeItems().size(), 15u);
    EXPECT_FALSE(buy(ItemInfo::CURRENCY_GOLD).success);
    EXPECT_EQ(items().getInventory().size(), 15u);
    EXPECT_EQ(player().getGold(), 10000);
    // The limit counts free items and not the whole inventory: wearing item 3 leaves 14 free, so
    // the next purchase goes through and the inventory grows to 16.
    equip(3, -1, 1);
    EXPECT_TRUE(buy(ItemInfo::CURRENCY_GOLD).success);
    EXPECT_EQ(items().getInventory().size(), 16u);
}

TEST_F(ItemInfoTest, EquippingReplacesTheItemWornInTheSlot)
{
    // Character 2 wears weapon 102 and armour 203, and weapon 105 is free. Replacing the weapon
    // must leave the armour alone, since the two slots are separate.
    writeInventory(7, inventoryEntry(4, 102, 2) + inventoryEntry(7, 105, -1) + inventoryEntry(5, 203, 2));
    start();
    EXPECT_FALSE(isFree(4));
    EXPECT_EQ(items().getAttackItem(2)->index, 102);
    equip(7, 4, 2);
    EXPECT_FALSE(isFree(7));
    EXPECT_TRUE(isFree(4));
    EXPECT_EQ(items().getAttackItem(2)->index, 105);
    EXPECT_EQ(items().getDefenceItem(2)->index, 203) << "the other slot is untouched";
    restartPool();
    EXPECT_EQ(items().getInventory().getData(7)->equippedBy, 2);
    EXPECT_EQ(items().getInventory().getData(4)->equippedBy, -1);

    // A screen that forgets to name the replaced item still leaves one weapon per character.
    equip(4, -1, 2);
    EXPECT_TRUE(isFree(7));
    EXPECT_EQ(items().getAttackItem(2)->index, 102);
    SI_ItemUnEquipInfo off(0);
    off.invenIndex = 4;
    deliver(off);
    EXPECT_TRUE(isFree(4));
    EXPECT_EQ(items().getAttackItem(2), nullptr);
}

TEST_F(ItemInfoTest, CampaignQuestionsGetTheWornItems)
{
    writeInventory(3, inventoryEntry(1, 107, 1) + inventoryEntry(2, 204, 1) + inventoryEntry(3, 101, 0));
    start();
    SI_CampaignDataInfo data(0);
    data.myIndex = 1;
    deliver(data);
    ASSERT_NE(data.attackItem, nullptr);
    EXPECT_EQ(data.attackItem->index, 107) << "a magic weapon is worn in the weapon slot";
    ASSERT_NE(data.defenceItem, nullptr);
    EXPECT_EQ(data.defenceItem->upType, "defence");
}

// Items that are not in the inventory, or characters that cannot wear them, change nothing.
TEST_F(ItemInfoTest, EquipsThatCannotHappenChangeNothing)
{
    writeInventory(2, inventoryEntry(1, 201, -1) + inventoryEntry(2, 101, 0));
    start();
    // Taken after the start, which may write by itself. Equal counts at the end show that a
    // refused request does not write the save either.
    const int writes = saveControl.writes;
    equip(77, -1, 1);
    equip(1, -1, 3);   // armour 201 is not for character 3
    equip(1, -1, 42);  // no such character
    EXPECT_TRUE(isFree(1));
    EXPECT_EQ(items().getAttackItem(0)->index, 101);
    SI_ItemUnEquipInfo off(0);
    off.invenIndex = 77;
    deliver(off);
    EXPECT_EQ(items().getInventory().size(), 2u);
    EXPECT_EQ(saveControl.writes, writes);
}

TEST_F(ItemInfoTest, SavedWearersAreCheckedAgainstTheCharactersAndTheSlots)
{
    struct Case {
        const char* name;
        int item;
        int wearer;
        bool worn;
    };
    for (const Case& c : {Case{"a character that may wear it", 203, 2, true}, Case{"not its job", 203, 3, false},
                          Case{"no such character", 101, 42, false}, Case{"below free", 101, -7, false},
                          Case{"a second weapon", 102, 1, false}}) {
        // Entry 1 puts weapon 101 on character 1, so in the last case weapon 102 claims a slot
        // already filled and becomes free. The other refused cases also end at -1, even a saved
        // -7.
        writeInventory(9, inventoryEntry(1, 101, 1) + inventoryEntry(9, c.item, c.wearer));
        start();
        ASSERT_NE(items().getInventory().getData(9), nullptr) << c.name;
        EXPECT_EQ(!isFree(9), c.worn) << c.name;
        EXPECT_EQ(items().getInventory().getData(9)->equippedBy, c.worn ? c.wearer : -1) << c.name;
    }
}

// The sale pays grade x grade x 100 for the item actually removed, once.
TEST_F(ItemInfoTest, SellingPaysForTheRemovedItemOnce)
{
    writeInventory(2, inventoryEntry(1, 103, 1) + inventoryEntry(2, 207, -1));
    start();
    // Grade 3 pays 3 x 3 x 100 = 900 and grade 7 below pays 4900, so 10000 becomes 10900 and then
    // 15800. The sold item is gone, so selling index 1 again gives -1 and no gold.
    EXPECT_EQ(sell(1), 900);
    EXPECT_EQ(player().getGold(), 10900);
    EXPECT_EQ(items().getAttackItem(1), nullptr) << "the character wears nothing in that slot";
    EXPECT_EQ(sell(1), -1);
    EXPECT_EQ(sell(99), -1);
    EXPECT_EQ(player().getGold(), 10900);
    EXPECT_EQ(sell(2), 4900);
    EXPECT_EQ(player().getGold(), 15800);
    restartPool();
    EXPECT_TRUE(items().getInventory().empty());
    EXPECT_EQ(player().getGold(), 15800);
}

// A draw of an empty grade, or with a currency that is neither, fails without a charge.
TEST_F(ItemInfoTest, DrawsThatCannotSucceedAreRefusedWithoutCharge)
{
    // Grade 5 is left out, and the scripted offset 1 makes the cube draw ask for 4 + 1 = 5. The
    // player could pay, so the unchanged 50 cubes show that the charge waits for an item to be
    // found.
    writeCatalogue({1, 2, 3, 4, 6, 7});
    random = std::make_unique<ScriptedRandom>(gamble(1), 0);  // cube draw: grade 4 + 1
    start();
    EXPECT_FALSE(buy(ItemInfo::CURRENCY_CUBE).success);
    EXPECT_FALSE(buy(3).success);
    EXPECT_FALSE(buy(0).success);
    EXPECT_EQ(player().getCube(), 50);
    EXPECT_EQ(player().getGold(), 10000);
    EXPECT_TRUE(items().getInventory().empty());
}

// Inventory entries the catalogue does not know are kept, unused, and the next index is
// past every saved one.
TEST_F(ItemInfoTest, UnknownSavedItemsAreKeptAndIndexesNeverRepeat)
{
    writeSave(readTestData("saves/unknown_item_and_low_invenindex.sm"));
    start();
    EXPECT_EQ(items().getInventory().size(), 4u);
    EXPECT_EQ(items().getInventory().getData(3), nullptr) << "item 9999 is hidden";
    EXPECT_EQ(items().getLastInvenIndex(), 5);
    const Purchase bought = buy(ItemInfo::CURRENCY_GOLD);
    ASSERT_TRUE(bought.success);
    EXPECT_EQ(bought.invenIndex, 6);
    restartPool();
    const std::string file = readSave();
    EXPECT_NE(file.find("<invendata index=\"3\" itemindex=\"9999\" reversion=\"-1\"/>"), std::string::npos) << file;
    EXPECT_NE(file.find("<invendata index=\"5\" itemindex=\"104\" reversion=\"-1\" note=\"kept\"/>"),
              std::string::npos)
        << "an entry repeating an index is written back as it was: " << file;
    // Four known entries and the purchase. The hidden 9999 and the entry that repeats index 5 are
    // in the file but not counted here.
    EXPECT_EQ(items().getInventory().size(), 5u);
}

TEST_F(ItemInfoTest, GambleNumbersStayInTheirRangeAndLeanLow)
{
    random = std::make_unique<GameRandom>();
    // A fixed seed repeats the same 4000 draws from run to run, so the strict order of the counts
    // does not hang on luck. The range includes both ends: 3 gives four results, 0 to 3.
    random->seed(7);
    start();
    std::vector<int> counts(4, 0);
    for (int draw = 0; draw < 4000; ++draw) {
        const int number = items().getGambleNumber(3, 10);
        ASSERT_GE(number, 0);
        ASSERT_LE(number, 3);
        ++counts[static_cast<std::size_t>(number)];
    }
    EXPECT_GT(counts[0], counts[1]);
    EXPECT_GT(counts[1], counts[2]);
    EXPECT_GT(counts[2], counts[3]);
    EXPECT_GT(counts[3], 0);
}

TEST_F(ItemInfoTest, GambleFormulaEdgeCases)
{
    struct Case {
        const char* name;
        std::vector<long> draws;
        int number;
    };
    // Four zeros would divide 0 by 0; the draw is 0.
    for (const Case& c : {Case{"above 0.98 counts as 1", {5, 5, 7, 7}, 3}, Case{"all zero", {0, 0, 0, 0}, 0},
                          Case{"w and q 1/2", {1, 2, 1, 2}, 1}, Case{"large draws", {2147483647, 1, 1073741823, 2147483646}, 2}}) {
        random = std::make_unique<ScriptedRandom>(c.draws);
        start();
        EXPECT_EQ(items().getGambleNumber(3, 10), c.number) << c.name;
    }
}

// Draws go on along one sequence; nothing reseeds it, so two draws in one second differ.
TEST_F(ItemInfoTest, DrawsInTheSameSecondAdvanceOneSequence)
{
    int draws = 0;
    int seeds = 0;
    random = std::make_unique<ScriptedRandom>(std::vector<long>{}, 0, &draws, &seeds);
    start();
    // Starting may draw too, so the count begins after it. Two purchases of 4 + 1 draws make the
    // 10.
    const int atStart = draws;
    buy(ItemInfo::CURRENCY_GOLD);
    buy(ItemInfo::CURRENCY_GOLD);
    EXPECT_EQ(draws - atStart, 10) << "four for the grade and one for the item, each time";
    EXPECT_EQ(seeds, 0);

    // With the game's generator, two draws in the same second are not forced equal.
    random = std::make_unique<GameRandom>();
    random->seed(nowSeconds);
    start();
    std::set<int> picked;
    for (int draw = 0; draw < 8; ++draw) {
        // Draws straight from the table, as eight purchases would cost 12800 gold, more than the
        // 10000 there. If a draw reseeded from the same second, all eight would pick the same item
        // and the set would hold 1.
        picked.insert(items().getGoldGamble()->index);
    }
    EXPECT_GT(picked.size(), 1u);
}

} // namespace
} // namespace qv::test
