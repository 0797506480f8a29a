// One cell of the board: how a drag becomes a swap request, and the cell's state machine.
#include "BoardTestSupport.h"

#include "Kernel/SI_GameCommandProcess.h"
#include "Scene/Stage/Board/SI_SlotControlState.h"
#include "Scene/Stage/Board/SI_SlotDropActionInfo.h"
#include "Scene/Stage/Board/SI_SlotMoveActionInfo.h"
#include "Scene/Stage/Board/SlotTableCode.h"

#include <optional>

namespace qv::test {
namespace {

class SlotControlTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        startBoard();
        setLayout(kQuietLayout);
        roundStart();
        ASSERT_TRUE(runUntilReady()) << "the quiet board never came to rest";
        forgetRequests();
    }

    // Puts the board back at rest after a swap (undone by the move action, or reset by hand).
    void settle()
    {
        runUntilReady(kFramesPerSecond);
        setLayout(kQuietLayout);
        forgetRequests();
    }

    // The swap requests heard so far, as (dragged cell, other cell).
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> swaps() const
    {
        std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> found;
        for (const ActionProbe::Request& request : requestsOf(SI_SlotMoveActionInfo::kCode)) {
            found.push_back({{request.slot->getColumn(), request.slot->getRow()},
                             {request.other->getColumn(), request.other->getRow()}});
        }
        return found;
    }
};

struct DragCase {
    const char* name;
    int column;                     // the cell the finger starts on, at its centre
    int row;
    float dx;                       // where the finger goes, from there
    float dy;
    std::optional<std::pair<int, int>> partner;   // the cell it swaps with, if any
};

TEST_F(SlotControlTest, ADragSwapsWithTheNeighbourItPointsAtOnceItGoesBeyondTwelvePoints)
{
    const DragCase cases[] = {
        {"12 right stays", 2, 2, 12, 0, std::nullopt},
        {"12 down stays", 2, 2, 0, -12, std::nullopt},
        {"12 both ways stays", 2, 2, 12, 12, std::nullopt},
        {"13 right", 2, 2, 13, 0, std::pair{3, 2}},
        {"13 left", 2, 2, -13, 0, std::pair{1, 2}},
        {"13 up", 2, 2, 0, 13, std::pair{2, 3}},
        {"13 down", 2, 2, 0, -13, std::pair{2, 1}},
        {"exact diagonal goes sideways", 2, 2, 13, 13, std::pair{3, 2}},
        {"exact diagonal to the left", 2, 2, -14, -14, std::pair{1, 2}},
        {"mostly down", 2, 2, 13, -14, std::pair{2, 1}},
        {"into the right cell", 2, 2, 48, 0, std::pair{3, 2}},
        {"into the cell below", 2, 2, 0, -48, std::pair{2, 1}},
        {"into the cell above", 2, 2, 0, 48, std::pair{2, 3}},
        {"into a diagonal cell", 2, 2, 48, 48, std::nullopt},
        {"left edge outwards", 0, 3, -20, 0, std::nullopt},
        {"right edge outwards", 5, 3, 20, 0, std::nullopt},
        {"top edge outwards", 3, 5, 0, 20, std::nullopt},
        {"bottom edge outwards", 3, 0, 0, -20, std::nullopt},
        {"off the board past the left edge", 0, 3, -60, 0, std::nullopt},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        const gfx::Point from = cellCentre(c.column, c.row);
        touchDown(from);
        touchMove(gfx::Point(from.x + c.dx, from.y + c.dy));
        game->stepFrame();   // the request reaches the actions
        if (c.partner) {
            EXPECT_EQ(swaps(), (std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>>{
                                   {{c.column, c.row}, *c.partner}}));
            EXPECT_EQ(slot(c.column, c.row)->getState(), eSlot_Move);
            EXPECT_EQ(slot(c.partner->first, c.partner->second)->getState(), eSlot_Move);
        } else {
            EXPECT_TRUE(swaps().empty());
            EXPECT_TRUE(everySlot(eSlot_Ready));
        }
        // The finger going on does not ask for a second swap.
        touchMove(gfx::Point(from.x - c.dx, from.y - c.dy));
        EXPECT_EQ(swaps().size(), c.partner ? 1u : 0u);
        touchUp(gfx::Point(from.x - c.dx, from.y - c.dy));
        settle();
    }
}

TEST_F(SlotControlTest, AFingerThatStaysWithinTwelvePointsMaySwapLaterInTheSameTouch)
{
    const gfx::Point from = cellCentre(1, 1);
    touchDown(from);
    touchMove(gfx::Point(from.x + 6, from.y + 2));
    touchMove(gfx::Point(from.x + 12, from.y - 3));
    EXPECT_TRUE(swaps().empty());
    touchMove(gfx::Point(from.x + 20, from.y));
    game->stepFrame();
    EXPECT_EQ(swaps().size(), 1u);
    touchUp(from);
}

TEST_F(SlotControlTest, ASlotThatIsNotReadyNeitherStartsNorReceivesASwap)
{
    const eSlot_State busy[] = {eSlot_Check, eSlot_Delete, eSlot_Open, eSlot_Move, eSlot_Stop};
    for (const eSlot_State state : busy) {
        SCOPED_TRACE(state);
        // Dragged from.
        slot(2, 2)->setState(state);
        drag(cellCentre(2, 2), cellCentre(3, 2));
        // Dragged towards.
        slot(2, 4)->setState(state);
        drag(cellCentre(1, 4), cellCentre(2, 4));
        EXPECT_TRUE(swaps().empty());
        EXPECT_EQ(slot(3, 2)->getState(), eSlot_Ready);
        EXPECT_EQ(slot(1, 4)->getState(), eSlot_Ready);
        settle();
    }
}

TEST_F(SlotControlTest, LockedInputSwapsNothingUntilTheNextRoundStarts)
{
    // A finger already down when the time runs out.
    touchDown(cellCentre(1, 1));
    roundFinish();
    touchMove(cellCentre(2, 1));
    touchUp(cellCentre(2, 1));
    drag(cellCentre(2, 2), cellCentre(3, 2));
    game->stepFrame();
    EXPECT_TRUE(swaps().empty());
    roundStart();
    ASSERT_TRUE(runUntilReady());
    drag(cellCentre(2, 2), cellCentre(3, 2));
    game->stepFrame();
    EXPECT_EQ(swaps().size(), 1u);
}

TEST_F(SlotControlTest, ADragThatBeginsOffTheBoardSwapsNothingOnTheSlotsItCrosses)
{
    // From the left margin across the first two cells of row 2, and from below the board up
    // through column 3: no slot was touched first, so none swaps.
    drag(gfx::Point(20, cellCentre(0, 2).y), cellCentre(1, 2), 4);
    drag(gfx::Point(cellCentre(3, 0).x, 60), cellCentre(3, 1), 4);
    EXPECT_TRUE(swaps().empty());
    // Nor does a drag that crosses the board after an earlier touch on a slot has ended.
    touchDown(cellCentre(4, 4));
    touchUp(cellCentre(4, 4));
    drag(gfx::Point(360, cellCentre(4, 4).y), cellCentre(4, 4), 4);
    EXPECT_TRUE(swaps().empty());
}

// Something above the board (a HUD button) that takes every touch that begins, and no other.
class BeganTouchTaker : public GameCommandProcess {
public:
    BeganTouchTaker() : GameCommandProcess(0x7F000301, kFlagNone, 9) {}
    int updateCommandSource(float) override { return 0; }
    bool beginTouch(GfxSingleTouchInfo*) override { return true; }
};

TEST_F(SlotControlTest, ADragWhoseBeginningNoSlotSawSwapsNothing)
{
    // Fresh slots, never touched, and the finger's first contact is taken above the board.
    auto* taker = new BeganTouchTaker;
    SI_GameCommandProcess::addGameCommand(taker);
    game->stepFrame();
    drag(cellCentre(2, 2), cellCentre(3, 2), 3);
    drag(cellCentre(4, 4), gfx::Point(cellCentre(4, 4).x, cellCentre(4, 4).y + 20), 3);
    game->stepFrame();
    EXPECT_TRUE(swaps().empty());
    SI_GameCommandProcess::removeGameCommand(taker);
}

TEST_F(SlotControlTest, ATouchOnTheLineBetweenTwoCellsBelongsToOneOfThem)
{
    // x = 144 is the left edge of column 2; dragging 13 points up from there swaps that cell only.
    const gfx::Point edge(144, cellCentre(2, 2).y);
    drag(edge, gfx::Point(edge.x, edge.y + 13));
    game->stepFrame();
    EXPECT_EQ(swaps(), (std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>>{{{2, 2}, {2, 3}}}));
}

// One transition of the state machine, applied to slot (2, 3) with everything else at rest.
struct Transition {
    const char* name;
    eSlot_State current;
    std::vector<eSlot_State> pending;
    eSlot_State request;
    bool popFollows;                    // what addState answers
    std::vector<eSlot_State> pendingAfter;
    eSlot_State stateAfterPop;          // the state after popState, when it follows
};

TEST_F(SlotControlTest, TheStateMachineTakesOnlyTheRequestsOfItsState)
{
    const Transition transitions[] = {
        {"open takes a landing and is checked", eSlot_Open, {}, eSlot_Landed, true, {eSlot_Check}, eSlot_Check},
        {"open ignores anything else", eSlot_Open, {}, eSlot_Ready, false, {}, eSlot_Open},
        {"open ignores a removal", eSlot_Open, {}, eSlot_Delete, false, {}, eSlot_Open},
        {"removed block opens the cell", eSlot_Delete, {}, eSlot_DeleteEnd, true, {eSlot_Open}, eSlot_Open},
        {"removal ignores a check", eSlot_Delete, {}, eSlot_Check, false, {}, eSlot_Delete},
        {"swap end is checked", eSlot_Move, {}, eSlot_MoveEnd, true, {eSlot_Check}, eSlot_Check},
        {"refill during a swap waits", eSlot_Move, {}, eSlot_Open, false, {eSlot_Open}, eSlot_Move},
        {"refill waiting wins at swap end", eSlot_Move, {eSlot_Open}, eSlot_MoveEnd, true, {eSlot_Open}, eSlot_Open},
        {"removal while moving", eSlot_Move, {}, eSlot_MoveDelete, true, {eSlot_Delete}, eSlot_Delete},
        {"a swap ignores a check", eSlot_Move, {}, eSlot_Check, false, {}, eSlot_Move},
        {"checked block settles", eSlot_Check, {}, eSlot_Ready, true, {eSlot_Ready}, eSlot_Ready},
        {"checked block is removed", eSlot_Check, {}, eSlot_Delete, true, {eSlot_Delete}, eSlot_Delete},
        {"removal while moving goes before the waiting refill", eSlot_Move, {eSlot_Open}, eSlot_MoveDelete, true,
         {eSlot_Delete, eSlot_Open}, eSlot_Delete},
        {"ready block opens", eSlot_Ready, {}, eSlot_Open, true, {eSlot_Open}, eSlot_Open},
        {"ready block is checked", eSlot_Ready, {}, eSlot_Check, true, {eSlot_Check}, eSlot_Check},
        {"the current state again", eSlot_Ready, {}, eSlot_Ready, true, {}, eSlot_Ready},
        {"a stopped slot is checked", eSlot_Stop, {}, eSlot_Check, true, {eSlot_Check}, eSlot_Check},
        {"a request never becomes a state", eSlot_Ready, {}, eSlot_MoveEnd, false, {}, eSlot_Ready},
        {"a landing on a resting block", eSlot_Check, {}, eSlot_Landed, false, {}, eSlot_Check},
    };
    for (const Transition& t : transitions) {
        SCOPED_TRACE(t.name);
        CP_SlotControl* cell = slot(2, 3);
        cell->sendSlotStopOk();
        cell->setState(t.current);
        for (const eSlot_State waiting : t.pending) {
            ASSERT_FALSE(cell->addState(waiting)) << "only a moving slot queues without popping";
        }
        ASSERT_EQ(cell->getPendingStates(), t.pending);
        EXPECT_EQ(cell->addState(t.request), t.popFollows);
        EXPECT_EQ(cell->getPendingStates(), t.pendingAfter);
        if (t.popFollows) {
            cell->popState();
        }
        EXPECT_EQ(cell->getState(), t.stateAfterPop);
        EXPECT_TRUE(cell->isState(t.stateAfterPop));
        settle();
    }
}

TEST_F(SlotControlTest, OutsideARoundABlockSettlesWithoutACheck)
{
    sendCode(eSlotCode_BoardStopped);
    game->stepFrame();
    CP_SlotControl* cell = slot(4, 1);
    EXPECT_FALSE(cell->isRoundActive());
    cell->setState(eSlot_Open);
    ASSERT_TRUE(cell->addState(eSlot_Landed));
    EXPECT_TRUE(cell->getPendingStates().empty());
    cell->popState();
    EXPECT_EQ(cell->getState(), eSlot_Ready);
    cell->setState(eSlot_Check);
    EXPECT_FALSE(cell->addState(eSlot_Ready)) << "nothing to settle into outside a round";
}

TEST_F(SlotControlTest, ABlockWithAnEmptyCellBelowFallsInsteadOfSettling)
{
    slot(3, 0)->setState(eSlot_Open);
    slot(3, 1)->setState(eSlot_Check);
    SI_SlotControlState::sendState(slot(3, 1), eSlot_Ready, 0);
    ASSERT_TRUE(game->runUntil([&] { return !requestsOf(SI_SlotDropActionInfo::kCode).empty(); }, 5));
    const std::vector<ActionProbe::Request> refills = requestsOf(SI_SlotDropActionInfo::kCode);
    EXPECT_EQ(refills.front().slot, slot(3, 1));
    EXPECT_NE(slot(3, 1)->getState(), eSlot_Ready);
}

TEST_F(SlotControlTest, ARefillAskedForDuringASwapIsAppliedWhenTheSwapEnds)
{
    // The finger swaps (1, 2) with (2, 2); while the blocks move, the cell below (2, 2) opens,
    // which opens (2, 2) and every cell above it.
    drag(cellCentre(1, 2), cellCentre(2, 2));
    ASSERT_EQ(slot(2, 2)->getState(), eSlot_Move);
    slot(2, 1)->setState(eSlot_Open);
    slot(2, 1)->slotOpen(nullptr);
    game->stepFrame();
    EXPECT_EQ(slot(2, 2)->getState(), eSlot_Move);
    EXPECT_TRUE(slot(2, 2)->isState(eSlot_Open));
    SI_SlotControlState::sendState(slot(2, 2), eSlot_MoveEnd, 0);
    game->stepFrame();
    EXPECT_EQ(slot(2, 2)->getState(), eSlot_Open) << "refilled instead of checked";
}

} // namespace
} // namespace qv::test
