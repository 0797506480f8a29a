// The slot table: the board it builds, its block pools, the round's end with the rest check and
// the "time up" sign, and the fades between the puzzle and the fight.
#include "BoardActionTestSupport.h"
#include "Scene/Stage/BattleLoadFailureCheck.h"

#include "Data/Messages/SI_SlotTableInfo.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/RegistryExcute.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Scene/Stage/Board/CP_ColSlotLineControl.h"
#include "Scene/Stage/Board/CP_RowSlotLineControl.h"
#include "Scene/Stage/Board/SI_SlotDeleteActionInfo.h"
#include "Scene/Stage/Board/SI_SlotStopCheck.h"
#include "Scene/Stage/Board/SlotTableCode.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"
#include "Scene/Stage/Board/eSlotBlockType.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace qv::test {
namespace {

// Drives a slot table with startBoard, roundStart, roundFinish and sendCode and checks what it
// leaves behind: the cells and lines reached through the table, the pools that blocks are popped
// from and pushed back to, and the codes gathered in centreCodes. Tests of construction and pools
// stop after startBoard; those about the round's end or the fades first settle a board with
// startQuietRound. Game time moves by stepped frames, so a check that something does not happen
// steps on for some seconds and then counts again.
class SlotTableControlTest : public BoardTest {
protected:
    // Counts over everything gathered so far, so a second round brings the result to 2 rather than
    // back to 1.
    int boardStoppedCount() const
    {
        return static_cast<int>(std::count(centreCodes->begin(), centreCodes->end(), eSlotCode_BoardStopped));
    }

    void startQuietRound()
    {
        startBoard();
        // The layout goes in between building the board and starting the round, so the round
        // begins with known blocks. runUntilReady then lets the slots settle before the test acts.
        setLayout(kQuietLayout);
        roundStart();
        ASSERT_TRUE(runUntilReady());
    }
};

TEST_F(SlotTableControlTest, BuildsSixBySixCellsWithTheirNeighboursAndLines)
{
    startBoard();
    EXPECT_EQ(loaded.count, 1);
    for (int row = 0; row < kSlotRows; ++row) {
        for (int column = 0; column < kSlotColumns; ++column) {
            SCOPED_TRACE(testing::Message() << "cell " << column << ", " << row);
            const CP_SlotControl* cell = slot(column, row);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->getColumn(), column);
            EXPECT_EQ(cell->getRow(), row);
            const CollisionArea& area = cell->getSlotArea();
            // Cells are 48 by 48 and cell (0, 0) has its corner at (48, 92). Cell (2, 3) therefore
            // spans 48 + 96 = 144 to 192 across and 92 + 144 = 236 to 284 in y.
            EXPECT_EQ(std::vector<int>({area.x1, area.y1, area.x2, area.y2}),
                      std::vector<int>({48 + 48 * column, 92 + 48 * row, 96 + 48 * column, 140 + 48 * row}));
            // At an edge the same lookup leaves the board: column 5 asks for column 6. The table
            // answers null there, as the checks after the loop pin for two such cells, so an edge
            // cell must hold null as its neighbour.
            EXPECT_EQ(cell->getLeft(), table->getSlot(column - 1, row));
            EXPECT_EQ(cell->getRight(), table->getSlot(column + 1, row));
            // Row numbers grow upwards: the cell above row 2 is in row 3, and row 5 is the top.
            EXPECT_EQ(cell->getUp(), table->getSlot(column, row + 1));
            EXPECT_EQ(cell->getDown(), table->getSlot(column, row - 1));
            // Only the top cell of a column carries the column's line; the cells below it must
            // answer null, although the line itself lists every cell of the column.
            EXPECT_EQ(cell->getColSlotLine(), row == kSlotRows - 1 ? table->getColSlotLine(column) : nullptr);
            EXPECT_EQ(table->getRowSlotLine(row)->getSlots().getData(column), cell);
            EXPECT_EQ(table->getColSlotLine(column)->getSlots().getData(row), cell);
        }
    }
    EXPECT_EQ(table->getSlot(6, 0), nullptr);
    EXPECT_EQ(table->getSlot(0, -1), nullptr);
    EXPECT_FLOAT_EQ(table->getMoveTime(), 0.2f);
    EXPECT_FLOAT_EQ(table->getEffectTime(), 0.25f);
}

TEST_F(SlotTableControlTest, KnowsTheKindOfEveryNameOfAKind)
{
    startBoard();
    // Bare words, file names with a prefix and names with a suffix must lead to the same kind. A
    // name that holds none of the four words gives eSlotBlock_None.
    const std::pair<const char*, int> names[] = {
        {"attack", eSlotBlock_Attack},           {"slot_magic.png", eSlotBlock_Magic},
        {"miniblock_guard.png", eSlotBlock_Guard}, {"slot_skill_fx.png", eSlotBlock_Skill},
        {"guard", eSlotBlock_Guard},             {"slot_attack.png", eSlotBlock_Attack},
        {"bright.png", eSlotBlock_None},         {"", eSlotBlock_None},
    };
    for (const auto& [name, kind] : names) {
        EXPECT_EQ(table->getSlotType(name), kind) << name;
    }
}

TEST_F(SlotTableControlTest, BlocksSitOnTheirCellCentresInsideTheBoardNode)
{
    startBoard();
    setLayout(kQuietLayout);
    for (const auto& [column, row] : std::vector<std::pair<int, int>>{{0, 0}, {5, 0}, {2, 3}, {5, 5}}) {
        const Entity* block = slot(column, row)->getSlotEntity();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getParent(), boardNode.get());
        // The position is relative to the board node, and 24 is half a cell: block (2, 3) sits at
        // (24 + 96, 24 + 144) = (120, 168).
        EXPECT_EQ(block->getPosition(), gfx::Point(24.0f + 48 * column, 24.0f + 48 * row));
        const gfx::Rect drawn = block->getWorldBoundingBox();
        // The centre of the world box also takes in where the board node itself stands, which the
        // relative position above cannot show.
        EXPECT_EQ(gfx::Point(drawn.origin.x + drawn.size.width / 2, drawn.origin.y + drawn.size.height / 2),
                  cellCentre(column, row));
    }
}

TEST_F(SlotTableControlTest, NewBlocksComeFromTheFourKindsAlikeAndGoBackToTheirPools)
{
    startBoard();
    std::map<int, int> drawn;
    // All 400 blocks stay out until they have been counted, so the pools must supply them side by
    // side and not by reusing a few.
    std::vector<Entity*> popped;
    for (int i = 0; i < 400; ++i) {
        Entity* block = table->slotEntityPop();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getParent(), boardNode.get());
        ++drawn[table->getSlotType(block->getEntityName())];
        popped.push_back(block);
    }
    for (int kind = eSlotBlock_Attack; kind <= eSlotBlock_Skill; ++kind) {
        // 400 draws over four kinds give 100 each on average, with a standard deviation of about
        // 8.7, so 70 to 130 leaves room for some 3.5 deviations. A kind that was never drawn reads
        // as 0 from the map and fails.
        EXPECT_THAT(drawn[kind], testing::AllOf(testing::Ge(70), testing::Le(130))) << "kind " << kind;
    }
    Entity* faded = popped.front();
    // One block goes back faded and enlarged, so that the pop below shows whether a reused block
    // starts out fresh.
    faded->setOpacity(10);
    faded->setScale(2.0f);
    for (Entity* block : popped) {
        table->slotEntitypush(block);
        EXPECT_EQ(block->getParent(), nullptr);
    }
    for (int kind = eSlotBlock_Attack; kind <= eSlotBlock_Skill; ++kind) {
        EXPECT_TRUE(table->getSlotPool(kind)->isAllBack()) << "kind " << kind;
    }
    // The altered block is still asked for its name after its return, so a pushed block has to
    // stay alive in its pool. The pop is from the same kind, and what comes out must be opaque and
    // at normal scale.
    Entity* again = table->slotEntityPop(table->getSlotType(faded->getEntityName()));
    EXPECT_EQ(again->getOpacity(), 255);
    EXPECT_FLOAT_EQ(again->getScaleX(), 1.0f);
    table->slotEntitypush(again);
}

TEST_F(SlotTableControlTest, PoolsOfOneStillHandOutAPictureForEveryPop)
{
    startBoard(1);
    for (int kind = eSlotBlock_Attack; kind <= eSlotBlock_Skill; ++kind) {
        SCOPED_TRACE(kind);
        // A set keeps an address once, so a size of 6 after six pops proves that no block was
        // handed out twice while still in use.
        std::set<Entity*> blocks;
        std::set<Entity*> flashes;
        for (int i = 0; i < 6; ++i) {
            Entity* block = table->slotEntityPop(kind);
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(static_cast<NormalEntity*>(block)->hasPicture());
            EXPECT_EQ(table->getSlotType(block->getEntityName()), kind);
            blocks.insert(block);
            Entity* flash = table->effectEntityPop(kind);
            ASSERT_NE(flash, nullptr);
            EXPECT_TRUE(static_cast<NormalEntity*>(flash)->hasPicture());
            flashes.insert(flash);
        }
        EXPECT_EQ(blocks.size(), 6u);
        // Six blocks out and six created: the pool grew exactly as far as it was asked to.
        EXPECT_EQ(table->getSlotPool(kind)->getCreatedCount(), 6);
        for (Entity* block : blocks) {
            table->slotEntitypush(block);
        }
        for (Entity* flash : flashes) {
            table->effectEntitypush(flash);
        }
        EXPECT_TRUE(table->getSlotPool(kind)->isAllBack());
        EXPECT_TRUE(table->getEffectPool(kind)->isAllBack());
    }
}

TEST_F(SlotTableControlTest, PoolsOfOneStillFillEveryCell)
{
    startBoard(1);
    fill();
    ASSERT_TRUE(runUntilReady());
    // Each character must be one of the four kinds; a '.', which stands for an empty cell, would
    // be found here.
    for (const std::string& row : layout()) {
        EXPECT_EQ(row.find_first_not_of("AMGS"), std::string::npos) << row;
    }
}

TEST_F(SlotTableControlTest, SlotDataWithoutAllFourKindsIsRefusedAndNothingIsBuilt)
{
    auto* refused = new CP_SlotTableControl;
    // The callback is connected before the answer arrives; otherwise a loaded count of 0 at the
    // end would prove nothing.
    RegistryExcute::resetCallFuctor(
        RegistryCallFunctor::createFunctor(&loaded, nullptr, nullptr, &BoardLoaded::reciverLoaded), refused);
    SI_SlotTableInfo answer(0);
    answer.moveTime = 0.0f;   // missing from the data
    answer.effectTime = 0.25f;
    // Kind 4, the skill block, is the one left out, and the log must name it.
    for (const int kind : {eSlotBlock_Attack, eSlotBlock_Magic, eSlotBlock_Guard}) {
        auto* data = new SlotData;
        data->slotType = kind;
        data->tableSlot = "slot_attack.png";
        answer.slots.insertData(kind, data);
    }
    // Capturing starts just before the answer is delivered, so the log holds only what the refusal
    // writes.
    testing::internal::CaptureStderr();
    refused->reciverSlotTableInfo(nullptr, &answer);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("no block of kind 4"));
    EXPECT_THAT(log, testing::HasSubstr("move time"));
    EXPECT_TRUE(refused->isSlotDataRejected());
    EXPECT_EQ(refused->getSlot(0, 0), nullptr);
    EXPECT_GT(refused->getMoveTime(), 0.0f) << "a swap and a fall still take time";
    refused->deleteCommandSource();
    // The versus screen would wait for the table for ever: the player is told and goes back to
    // the menu instead, and the loaded callback never runs.
    expectLoadFailureLeadsToTheMenu(*game);
    EXPECT_EQ(loaded.count, 0);
}

TEST_F(SlotTableControlTest, TheRoundEndShowsTimeUpAndReportsTheBoardStoppedOnce)
{
    startQuietRound();
    // The resting place is read before the round ends, because the sign then starts more than 25
    // above it, almost transparent. It must be back at this point and fully opaque three quarters
    // of a second later.
    const gfx::Point rest = timeUp->getPosition();
    roundFinish();
    EXPECT_TRUE(timeUp->isVisible());
    EXPECT_LT(timeUp->getOpacity(), 30);
    EXPECT_GT(timeUp->getPosition().y, rest.y + 25);
    game->stepFrames(kFramesPerSecond * 3 / 4);
    EXPECT_EQ(timeUp->getPosition(), rest);
    EXPECT_EQ(timeUp->getOpacity(), 255);

    ASSERT_TRUE(game->runUntil([&] { return boardStoppedCount() > 0; }, 3 * kFramesPerSecond));
    // runUntil returns as soon as the code is seen; one more frame lets the table finish its own
    // change of state before it is read.
    game->stepFrame();
    EXPECT_TRUE(table->isStopReported());
    EXPECT_FALSE(timeUp->isVisible());
    EXPECT_FALSE(slot(0, 0)->isRoundActive());
    game->stepFrames(3 * kFramesPerSecond);
    EXPECT_EQ(boardStoppedCount(), 1);

    // The next round ends with its own report.
    roundStart();
    // Starting a round has to clear the flag, or the second round could not report its own stop.
    EXPECT_FALSE(table->isStopReported());
    ASSERT_TRUE(runUntilReady());
    roundFinish();
    ASSERT_TRUE(game->runUntil([&] { return boardStoppedCount() > 1; }, 3 * kFramesPerSecond));
    EXPECT_EQ(boardStoppedCount(), 2);
}

TEST_F(SlotTableControlTest, ABusySlotHoldsTheReportBackUntilItRests)
{
    startQuietRound();
    // One slot is put in the checking state by hand. The four seconds below outlast the three in
    // which a resting board must report, so the silence comes from this slot.
    slot(4, 2)->setState(eSlot_Check);
    roundFinish();
    game->stepFrames(4 * kFramesPerSecond);
    EXPECT_EQ(boardStoppedCount(), 0);
    EXPECT_TRUE(timeUp->isVisible());
    slot(4, 2)->setState(eSlot_Ready);
    ASSERT_TRUE(game->runUntil([&] { return boardStoppedCount() > 0; }, 3 * kFramesPerSecond));
    game->stepFrames(2 * kFramesPerSecond);
    EXPECT_EQ(boardStoppedCount(), 1);
}

// With the gauges of a character, as in a battle.
class SlotTableRoundEndTest : public BoardActionTest {
protected:
    int boardStoppedCount() const
    {
        return static_cast<int>(std::count(centreCodes->begin(), centreCodes->end(), eSlotCode_BoardStopped));
    }
};

TEST_F(SlotTableRoundEndTest, CascadesStartedBeforeTheRoundEndsFinishBeforeTheOneReport)
{
    setGuageMaxima({10, 10, 10, 10});
    startBoard();
    // Three runs at the start, and the round ends at once: what falls in is still checked, the
    // lights still reach the gauges.
    setLayout({"AMGSAM", "GSMMMS", "AMGSAM", "GSAMGS", "AMGSAS", "AAAMGS"});
    bool restingAtReport = false;
    centre->onCommand = [&](SI_CommandProcess* command) {
        if (command->code == eSlotCode_BoardStopped) {
            // The board is sampled inside the callback, at the very moment of the report; a look
            // after runUntil could miss a slot that was still busy then.
            restingAtReport = everySlot(eSlot_Ready);
            for (const std::string& row : layout()) {
                restingAtReport = restingAtReport && row.find('.') == std::string::npos;
            }
        }
    };
    roundStart();
    // No frame passes between start and finish, so the runs are cleared with the end of the round
    // already announced.
    roundFinish();
    ASSERT_TRUE(game->runUntil([&] { return boardStoppedCount() > 0; }, 20 * kFramesPerSecond));
    EXPECT_TRUE(restingAtReport);
    // The layout holds MMM in its second string, AAA in its last and SSS down the last column of
    // its final three: 3 + 3 + 3 = 9 blocks. Cascades can add more, hence a lower bound.
    EXPECT_GE(requestsOf(SI_SlotDeleteActionInfo::kCode).size(), 9u);
    game->stepFrames(3 * kFramesPerSecond);
    EXPECT_EQ(boardStoppedCount(), 1);
    // The callback refers to a local variable of this test, so it is removed before that goes out
    // of scope.
    centre->onCommand = nullptr;
}

TEST_F(SlotTableControlTest, AWaitingRestQuestionGivesWayToANewerOneForTheSameKindOnly)
{
    SI_SlotStopCheck queued(0);
    queued.commandKind = CP_SlotControl::kKind;
    SI_SlotStopCheck sameKind(0);
    sameKind.commandKind = CP_SlotControl::kKind;
    SI_SlotStopCheck gauge(0);
    gauge.commandKind = CP_SlotControl::kKind + eSlotBlock_Guard;
    // This one has the same commandKind but is another type of message, so matching on the kind
    // alone would wrongly drop it.
    SI_CommandProcess plain(eSlotCode_RoundFinish, 0);
    plain.commandKind = CP_SlotControl::kKind;
    EXPECT_FALSE(queued.overlapSubjectPermission(&sameKind));
    EXPECT_TRUE(queued.overlapSubjectPermission(&gauge));
    EXPECT_TRUE(queued.overlapSubjectPermission(&plain));
}

TEST_F(SlotTableControlTest, TheBoardFadesOutForTheFightAndBackForTheNextRound)
{
    startQuietRound();
    sendCode(eSlotCode_BattleReady);
    // The five extra frames are a margin beyond the one second allowed for the fade.
    game->stepFrames(kFramesPerSecond + 5);
    EXPECT_EQ(boardNode->getOpacity(), 0);
    for (const auto& bar : guageBars) {
        EXPECT_EQ(bar->getOpacity(), 0);
    }
    // The block's own opacity is checked besides the board node's, so the fade has to reach the
    // blocks as well.
    EXPECT_EQ(slot(3, 3)->getSlotEntity()->getOpacity(), 0);
    sendCode(eSlotCode_RoundReady);
    game->stepFrames(kFramesPerSecond + 5);
    EXPECT_EQ(boardNode->getOpacity(), 255);
    EXPECT_EQ(guageBars[2]->getOpacity(), 255);
    EXPECT_EQ(slot(3, 3)->getSlotEntity()->getOpacity(), 255);
}

} // namespace
} // namespace qv::test
