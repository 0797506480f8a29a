// The fall and the refill on the whole board, headless: blocks above an emptied cell fall into it,
// new blocks come in stacked 48 points above the highest one, hidden while they are high above
// the board, and every cell ends with a block whatever the size of the pools.
#include "BoardActionTestSupport.h"

#include "Kernel/Globals.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_SlotDropActionControl.h"
#include "Scene/Stage/Board/SI_SlotDeleteActionInfo.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <vector>

namespace qv::test {
namespace {

class SlotDropActionTest : public BoardActionTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        setGuageMaxima({50, 50, 50, 50});
        startBoard();
        drop = findProcess<CP_SlotDropActionControl>();
        ASSERT_NE(drop, nullptr);
    }

    // The cells' blocks of one column, bottom first.
    std::vector<Entity*> columnBlocks(int column) const
    {
        std::vector<Entity*> blocks;
        for (int row = 0; row < kSlotRows; ++row) {
            blocks.push_back(slot(column, row)->getSlotEntity());
        }
        return blocks;
    }

    // Removes the blocks of the listed cells in one frame, as the check action's verdict would.
    void removeCells(const std::vector<std::pair<int, int>>& cells)
    {
        for (const auto& [column, row] : cells) {
            slot(column, row)->addState(eSlot_Delete);
            slot(column, row)->popState();
        }
        game->stepFrame();
    }

    CP_SlotDropActionControl* drop = nullptr;
};

TEST_F(SlotDropActionTest, FillingTheBoardPutsABlockInEveryCellAndLeavesTheSlotsAtRest)
{
    fill();
    ASSERT_TRUE(game->runUntil([&] { return drop->isAtRest() && everySlot(eSlot_Ready); }, 5 * kFramesPerSecond));
    for (const std::string& row : layout()) {
        EXPECT_EQ(row.find_first_of(".?"), std::string::npos) << row;
    }
    for (int column = 0; column < kSlotColumns; ++column) {
        for (int row = 0; row < kSlotRows; ++row) {
            Entity* block = slot(column, row)->getSlotEntity();
            EXPECT_EQ(block->getPosition(), slot(column, row)->getSlotEntityPosition());
            EXPECT_TRUE(block->isVisible());
            EXPECT_EQ(block->getParent(), boardNode.get());
        }
    }
}

// Which cells of one column are removed, and what the column's surviving blocks do.
struct ColumnRemoval {
    const char* name;
    std::vector<int> rows;   // removed rows of column 2
};

class ColumnRemovalTest : public SlotDropActionTest, public ::testing::WithParamInterface<ColumnRemoval> {};

TEST_P(ColumnRemovalTest, TheBlocksAboveFallInOrderAndNewOnesComeStackedFromAbove)
{
    const ColumnRemoval& removal = GetParam();
    setLayout(kQuietLayout);
    const std::vector<Entity*> before = columnBlocks(2);
    std::vector<Entity*> survivors;
    for (int row = 0; row < kSlotRows; ++row) {
        if (std::find(removal.rows.begin(), removal.rows.end(), row) == removal.rows.end()) {
            survivors.push_back(before[static_cast<std::size_t>(row)]);
        }
    }
    std::vector<std::pair<int, int>> cells;
    for (const int row : removal.rows) {
        cells.emplace_back(2, row);
    }
    removeCells(cells);

    // Once the column is open to its top, the new blocks wait above the board, 48 points apart
    // above the highest survivor, hidden.
    ASSERT_TRUE(game->runUntil([&] { return drop->getSlotProcess(2, kSlotRows - 1).active; }, kFramesPerSecond));
    const SlotDropLine& line = drop->getDropLine(2);
    const std::size_t fresh = removal.rows.size();
    // Below the lowest emptied cell nothing moves; above it the survivors keep their order.
    const auto lowest = static_cast<std::size_t>(*std::min_element(removal.rows.begin(), removal.rows.end()));
    for (std::size_t i = 0; i < survivors.size(); ++i) {
        EXPECT_EQ(i < lowest ? slot(2, static_cast<int>(i))->getSlotEntity() : line.blocks[i], survivors[i])
            << "survivor " << i << " keeps its order";
    }
    for (std::size_t i = 1; i < fresh; ++i) {
        Entity* lower = line.blocks[kSlotRows - fresh + i - 1];
        Entity* upper = line.blocks[kSlotRows - fresh + i];
        EXPECT_NEAR(upper->getPosition().y - lower->getPosition().y, kSlotSize, 8.0f) << "new blocks stack 48 apart";
    }

    ASSERT_TRUE(game->runUntil([&] { return drop->isAtRest() && slot(2, kSlotRows - 1)->getState() == eSlot_Ready; },
                               5 * kFramesPerSecond));
    ASSERT_TRUE(runUntilReady());
    const std::vector<Entity*> after = columnBlocks(2);
    for (std::size_t row = 0; row < survivors.size(); ++row) {
        EXPECT_EQ(after[row], survivors[row]) << "row " << row;
    }
    for (std::size_t row = 0; row < after.size(); ++row) {
        ASSERT_NE(after[row], nullptr) << "row " << row << " was refilled";
        EXPECT_EQ(after[row]->getPosition(), slot(2, static_cast<int>(row))->getSlotEntityPosition());
        EXPECT_TRUE(after[row]->isVisible());
    }
    for (int column : {1, 3}) {
        EXPECT_EQ(slot(column, 0)->getSlotEntity()->getPosition(), slot(column, 0)->getSlotEntityPosition())
            << "the neighbouring columns stay";
    }
}

INSTANTIATE_TEST_SUITE_P(Removals, ColumnRemovalTest,
                         ::testing::Values(ColumnRemoval{"BottomBlock", {0}}, ColumnRemoval{"ThreeInAColumn", {1, 2, 3}},
                                           ColumnRemoval{"TopBlock", {5}}, ColumnRemoval{"TwoApart", {0, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotDropActionTest, NewBlocksAreHiddenHighAboveTheBoardAndShowAsTheyFallBelowTheLimit)
{
    setLayout(kQuietLayout);
    removeCells({{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}});
    ASSERT_TRUE(game->runUntil([&] { return drop->getSlotProcess(4, kSlotRows - 1).active; }, kFramesPerSecond));
    const float limit = CP_SlotDropActionControl::kVisibleShare * static_cast<float>(gScreenHeight);
    Entity* highest = drop->getDropLine(4).blocks[kSlotRows - 1];
    bool seenHidden = false;
    bool seenShown = false;
    for (int frame = 0; frame < 3 * kFramesPerSecond && drop->getSlotProcess(4, kSlotRows - 1).active; ++frame) {
        game->stepFrame();
        if (highest->getPosition().y > limit) {
            EXPECT_FALSE(highest->isVisible()) << "at " << highest->getPosition().y;
            seenHidden = true;
        } else {
            EXPECT_TRUE(highest->isVisible()) << "at " << highest->getPosition().y;
            seenShown = seenHidden;
        }
    }
    EXPECT_TRUE(seenHidden);
    EXPECT_TRUE(seenShown) << "it appears once it is below the limit";
}

TEST_F(SlotDropActionTest, AFallingBlockThatCatchesUpPushesTheOneBelowAndIsSlowed)
{
    setLayout(kQuietLayout);
    removeCells({{0, 0}});
    ASSERT_TRUE(game->runUntil([&] { return drop->getSlotProcess(0, kSlotRows - 1).active; }, kFramesPerSecond));
    // Stacked 48 apart, the blocks touch: the upper one gives half its speed to the lower one and
    // keeps 70% of its own, so the lower one is always the faster.
    game->stepFrames(10);
    for (int row = 1; row < kSlotRows; ++row) {
        const SlotProcess& lower = drop->getSlotProcess(0, row - 1);
        const SlotProcess& upper = drop->getSlotProcess(0, row);
        ASSERT_TRUE(lower.active && upper.active);
        EXPECT_GT(lower.speed, upper.speed) << "row " << row;
    }
}

TEST_F(SlotDropActionTest, ABlockThatFallsIntoARunIsRemovedInTurnAndTheCascadeSettles)
{
    std::vector<std::string> rows = kQuietLayout;
    rows[kSlotRows - 2] = "AMMSAM";   // row 1: its magic block at column 2 falls next to "MM"
    rows[kSlotRows - 1] = "AAAMMS";   // row 0: the attack run goes first
    setLayout(rows);
    roundStart();
    ASSERT_TRUE(game->runUntil([&] { return slot(3, 0)->getState() == eSlot_Open; }, 2 * kFramesPerSecond))
        << "the magic four-run that fell into row 0 went in turn";
    ASSERT_TRUE(game->runUntil(
        [&] {
            return everySlot(eSlot_Ready) && drop->isAtRest() && guage(eSlotBlock_Attack)->isAtRest() &&
                   guage(eSlotBlock_Magic)->isAtRest();
        },
        10 * kFramesPerSecond));
    EXPECT_GE(guagePoints(eSlotBlock_Attack), 3);
    EXPECT_GE(guagePoints(eSlotBlock_Magic), 8) << "the four-run counted double";
    for (const std::string& row : layout()) {
        EXPECT_EQ(row.find('.'), std::string::npos) << row;
    }
}

} // namespace
} // namespace qv::test
