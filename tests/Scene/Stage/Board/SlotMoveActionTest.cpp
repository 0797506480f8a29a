// The swap on the whole board, headless: a drag moves two blocks in the move time; a swap that
// lines up nothing goes back, one that lines up a run (for either block) stands and the run goes.
#include "BoardActionTestSupport.h"

#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_SlotMoveActionControl.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace qv::test {
namespace {

class SlotMoveActionTest : public BoardActionTest {
protected:
    // The quiet layout with row 0 holding "AAMA": swapping its M (column 2) with the A on its
    // right lines up three A.
    static std::vector<std::string> swapBoard()
    {
        std::vector<std::string> rows = kQuietLayout;
        rows.back() = "AAMAGS";
        return rows;
    }

    void SetUp() override
    {
        BoardActionTest::SetUp();
        setGuageMaxima({50, 50, 50, 50});
        startBoard();
        move = findProcess<CP_SlotMoveActionControl>();
        ASSERT_NE(move, nullptr);
        setLayout(swapBoard());
        roundStart();
        ASSERT_TRUE(runUntilReady());
        ASSERT_EQ(layout(), swapBoard()) << "nothing on the board matches before the swap";
    }

    // Drags cell (column, row) by (dx, dy) points in one move.
    void dragCell(int column, int row, float dx, float dy)
    {
        const gfx::Point from = cellCentre(column, row);
        touchDown(from);
        touchMove(gfx::Point(from.x + dx, from.y + dy));
        touchUp(gfx::Point(from.x + dx, from.y + dy));
    }

    CP_SlotMoveActionControl* move = nullptr;
};

TEST_F(SlotMoveActionTest, ASwapThatMatchesNothingMovesThereAndBackAndLeavesBothBlocksHome)
{
    Entity* left = slot(0, 5)->getSlotEntity();
    Entity* right = slot(1, 5)->getSlotEntity();
    const gfx::Point leftHome = slot(0, 5)->getSlotEntityPosition();
    const gfx::Point rightHome = slot(1, 5)->getSlotEntityPosition();
    const float moveTime = table->getMoveTime();

    const gfx::Point from = cellCentre(0, 5);
    touchDown(from);
    touchMove(gfx::Point(from.x + 20, from.y));
    EXPECT_EQ(slot(0, 5)->getState(), eSlot_Move);
    EXPECT_EQ(slot(1, 5)->getState(), eSlot_Move);
    touchUp(gfx::Point(from.x + 20, from.y));

    // The blocks go all the way to each other's cell, then come back.
    float farthest = 0;
    int frames = 0;
    while (frames < 5 * kFramesPerSecond && !(slot(0, 5)->getState() == eSlot_Ready && slot(1, 5)->getState() == eSlot_Ready)) {
        game->stepFrame();
        ++frames;
        farthest = std::max(farthest, left->getPosition().x - leftHome.x);
    }
    EXPECT_FLOAT_EQ(farthest, static_cast<float>(kSlotSize)) << "it reached the other cell";
    EXPECT_GE(frames, static_cast<int>(std::floor(2 * moveTime * kFramesPerSecond))) << "there and back take twice the move time";
    EXPECT_EQ(slot(0, 5)->getSlotEntity(), left);
    EXPECT_EQ(slot(1, 5)->getSlotEntity(), right);
    EXPECT_EQ(left->getPosition(), leftHome);
    EXPECT_EQ(right->getPosition(), rightHome);
    EXPECT_EQ(layout(), swapBoard());
    EXPECT_EQ(move->getMoveCount(), 0);
    EXPECT_EQ(guagePoints(eSlotBlock_Attack) + guagePoints(eSlotBlock_Magic), 0);
}

// Which block of the swap completes the run.
struct MatchingSwap {
    const char* name;
    int column;     // the dragged cell of row 0
    float dx;       // the drag
};

class MatchingSwapTest : public SlotMoveActionTest, public ::testing::WithParamInterface<MatchingSwap> {};

TEST_P(MatchingSwapTest, TheSwapStandsTheRunGoesAndTheColumnsAboveFall)
{
    const MatchingSwap& swap = GetParam();
    dragCell(swap.column, 0, swap.dx, 0);
    ASSERT_TRUE(game->runUntil([&] { return slot(0, 0)->getState() == eSlot_Open; }, kFramesPerSecond))
        << "the run was removed";
    ASSERT_TRUE(runUntilReady());
    ASSERT_TRUE(game->runUntil([&] { return guage(eSlotBlock_Attack)->isAtRest(); }, 5 * kFramesPerSecond));

    // Columns 0 to 2 fell by one cell; the rest of row 0 holds the swapped M.
    const std::vector<std::string> after = layout();
    const std::vector<std::string> expected = {
        "AMGMGS",
        "GSASAM",
        "AMGMGS",
        "GSASAM",
        "AMGMGS",
    };
    for (std::size_t row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(after[row + 1], expected[row]) << "row " << (kSlotRows - 2 - static_cast<int>(row));
    }
    EXPECT_EQ(after[0].find('.'), std::string::npos) << "the top row was refilled: " << after[0];
    EXPECT_GE(guagePoints(eSlotBlock_Attack), 3) << "three attack blocks reached the gauge";
    EXPECT_EQ(move->getMoveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Swaps, MatchingSwapTest,
                         ::testing::Values(MatchingSwap{"DraggedBlockCompletesTheRun", 3, -20},
                                           MatchingSwap{"OtherBlockCompletesTheRun", 2, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qv::test
