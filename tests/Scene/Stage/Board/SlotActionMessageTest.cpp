// Which queued requests to the slot actions give way to a newer one: a cell takes part in one
// swap at a time, is removed once, and is not refilled when it is being checked again.
#include "BoardActionTestSupport.h"

#include "Scene/Stage/Board/SI_SlotCheckActionInfo.h"
#include "Scene/Stage/Board/SI_SlotDeleteActionInfo.h"
#include "Scene/Stage/Board/SI_SlotDropActionInfo.h"
#include "Scene/Stage/Board/SI_SlotMoveActionInfo.h"

#include <memory>

namespace qv::test {
namespace {

// Asks one request directly, through overlapSubjectPermission, whether it stays queued when a
// newer one arrives: false means it gives way, true that it stays. No test here posts a request,
// so the answers come from the rule itself and not from the timing of the queue. The board is
// started first because the requests point at cells fetched with slot().
class SlotActionMessageTest : public BoardActionTest {
protected:
    void SetUp() override
    {
        BoardActionTest::SetUp();
        startBoard();
    }

    std::unique_ptr<SI_SlotMoveActionInfo> swap(CP_SlotControl* drag, CP_SlotControl* other) const
    {
        auto message = std::make_unique<SI_SlotMoveActionInfo>(0);
        message->dragSlot = drag;
        message->otherSlot = other;
        return message;
    }
};

TEST_F(SlotActionMessageTest, AQueuedSwapGivesWayToANewerOneThatSharesEitherCellInEitherRole)
{
    CP_SlotControl* a = slot(0, 0);
    CP_SlotControl* b = slot(1, 0);
    CP_SlotControl* c = slot(2, 0);
    CP_SlotControl* d = slot(3, 0);
    struct Case {
        const char* name;
        CP_SlotControl* drag;
        CP_SlotControl* other;
        bool keepsQueued;
    };
    // The queued swap is (a, b), so it stays only if the newer one names neither cell. For (b, d)
    // the newer dragged cell is the queued other cell, which is already enough to drop it.
    const Case cases[] = {
        {"same swap", a, b, false},      {"same dragged cell", a, c, false}, {"same other cell", c, b, false},
        {"roles reversed", b, a, false}, {"dragged is the other", c, a, false}, {"other is the dragged", b, d, false},
        {"other cells", c, d, true},
    };
    const auto queued = swap(a, b);
    for (const Case& newer : cases) {
        // The temporary swap lives until the end of this full expression, so the raw pointer stays
        // valid during the call.
        EXPECT_EQ(queued->overlapSubjectPermission(swap(newer.drag, newer.other).get()), newer.keepsQueued) << newer.name;
    }
    // The removal names cell a, which the queued swap also uses, yet the swap stays: sharing a
    // cell counts only between two swaps.
    SI_SlotDeleteActionInfo removal(0);
    removal.slot = a;
    EXPECT_TRUE(queued->overlapSubjectPermission(&removal)) << "another kind of request";
}

TEST_F(SlotActionMessageTest, AQueuedRemovalGivesWayToANewerOneForTheSameCellOnly)
{
    SI_SlotDeleteActionInfo queued(0);
    queued.slot = slot(2, 3);
    SI_SlotDeleteActionInfo same(0);
    same.slot = slot(2, 3);
    SI_SlotDeleteActionInfo other(0);
    // The same numbers with column and row exchanged, which must count as a different cell.
    other.slot = slot(3, 2);
    EXPECT_FALSE(queued.overlapSubjectPermission(&same));
    EXPECT_TRUE(queued.overlapSubjectPermission(&other));
}

TEST_F(SlotActionMessageTest, AQueuedRefillGivesWayToACheckOfTheSameCellPostedAfterIt)
{
    SI_SlotDropActionInfo queued(0);
    queued.slot = slot(4, 1);
    SI_SlotCheckActionInfo sameCheck(0);
    sameCheck.slot = slot(4, 1);
    sameCheck.column = 4;
    sameCheck.row = 1;
    SI_SlotCheckActionInfo otherCheck(0);
    otherCheck.slot = slot(4, 2);
    SI_SlotDropActionInfo sameRefill(0);
    sameRefill.slot = slot(4, 1);
    EXPECT_FALSE(queued.overlapSubjectPermission(&sameCheck));
    EXPECT_TRUE(queued.overlapSubjectPermission(&otherCheck));
    EXPECT_TRUE(queued.overlapSubjectPermission(&sameRefill)) << "a second refill request is kept";
}

} // namespace
} // namespace qv::test
