/*
 * Writes a small slot data file, starts a pool that holds just the slot table, and checks both the
 * parsed values and the answers the table puts into request messages. The file has to be written
 * before start() is called, because start() creates the pool and the tests read the table straight
 * after it. Requests are then delivered at once, and each test looks at the fields that came back.
 */
#include "DataPoolFixture.h"

#include "Data/Messages/SI_BattleInfo.h"
#include "Data/Messages/SI_CheatInfo.h"
#include "Data/Messages/SI_SlotTableInfo.h"
#include "Data/Tables/SlotInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::test {
namespace {

class SlotInfoTest : public DataPoolTest {
protected:
    SlotInfo& start()
    {
        startPool({eInternalData_SlotInfo});
        // The cast is unchecked, so the id asked for here must be the one given to startPool.
        return *static_cast<SlotInfo*>(pool->getGameData(eInternalData_SlotInfo));
    }
};

TEST_F(SlotInfoTest, ReadsTimingsAndBlockKindsAndAnswersWithCopies)
{
    // Six records give four slots: slottype 2 occurs twice and shares one entry, and slottype 7
    // gets none, which leaves 1, 2, 3 and 4.
    writeData(SlotInfo::kDataFile,
              kDeclaration + "<info movetime=\"0.25\" effecttime=\"0.4\" cheatcube=\"2\"/>\n<slotinfo>"
                             "<attack slottype=\"1\" tableslot=\"slot_attack.png\" barslot=\"miniblock_attack.png\" effect=\"fx_a.png\"/>"
                             "<magic slottype=\"2\" tableslot=\"slot_magic.png\" barslot=\"miniblock_magic.png\" effect=\"fx_m.png\"/>"
                             "<guard slottype=\"3\" tableslot=\"slot_guard.png\" barslot=\"miniblock_guard.png\" effect=\"fx_g.png\"/>"
                             "<skill slottype=\"4\" tableslot=\"slot_skill.png\" barslot=\"miniblock_skill.png\" effect=\"fx_s.png\"/>"
                             "<other slottype=\"2\" tableslot=\"slot_magic2.png\" barslot=\"miniblock_magic2.png\" effect=\"fx_m2.png\"/>"
                             "<stray slottype=\"7\" tableslot=\"x.png\" barslot=\"y.png\" effect=\"z.png\"/>"
                             "</slotinfo>\n");
    SlotInfo& slots = start();
    EXPECT_FLOAT_EQ(slots.getMoveTime(), 0.25f);
    EXPECT_FLOAT_EQ(slots.getEffectTime(), 0.4f);
    ASSERT_EQ(slots.getSlots().size(), 4u);
    // A later record of the same kind replaces the earlier one, whatever its element's name.
    EXPECT_EQ(slots.getSlots().getData(2)->name, "other");
    EXPECT_EQ(slots.getSlots().getData(2)->barSlot, "miniblock_magic2.png");

    SI_SlotTableInfo table(pool->getRegisterID());
    deliver(table);
    ASSERT_EQ(table.slots.size(), 4u);
    // This compares addresses, not contents: the message must hold an entry of its own, so that
    // changing it cannot alter the table.
    EXPECT_NE(table.slots.getData(1), slots.getSlots().getData(1));
    EXPECT_EQ(table.slots.getData(1)->tableSlot, "slot_attack.png");
    EXPECT_FLOAT_EQ(table.moveTime, 0.25f);

    SI_BattleInfo battle(pool->getRegisterID());
    deliver(battle);
    EXPECT_EQ(battle.slots.getData(4)->effect, "fx_s.png");

    SI_CheatInfo cheat(pool->getRegisterID());
    deliver(cheat);
    EXPECT_EQ(cheat.price, 2);
}

TEST_F(SlotInfoTest, MissingFileLeavesTheTableEmpty)
{
    SlotInfo& slots = start();
    EXPECT_TRUE(slots.getSlots().empty());
    SI_SlotTableInfo table(pool->getRegisterID());
    deliver(table);
    EXPECT_TRUE(table.slots.empty());
}

} // namespace
} // namespace qv::test
