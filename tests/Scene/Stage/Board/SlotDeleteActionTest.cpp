// The removal on the whole board, headless: a matched block flashes and fades, its cell empties at
// once, a light flies from it to its gauge and credits 1, 2 or 3 points on arrival, and the
// blocks of a four-run or a crossing (x2) or of a five-run (x3) show their mark.
#include "BoardActionTestSupport.h"

#include "Kernel/SI_GameCommandProcess.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_SlotDeleteActionControl.h"
#include "Scene/Stage/Board/SI_SendSlotMultiType.h"
#include "Scene/Stage/Board/SI_SlotTalbeResource.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv::test {
namespace {

using Pool = CP_SlotDeleteActionControl::PoolType;

// Magic, guard and skill only, without a run: the attack blocks a case puts in make the match.
const std::vector<std::string> kBackground = {
    "MGSMGS",
    "SMGSMG",
    "GSMGSM",
    "MGSMGS",
    "SMGSMG",
    "GSMGSM",
};

class SlotDeleteActionTest : public BoardActionTest {
protected:
    void SetUp() override
    {
        BoardActionTest::SetUp();
        setGuageMaxima({50, 50, 50, 50});
    }

    void start(int poolSize = CP_SlotTableControl::kPoolSize)
    {
        startBoard(poolSize);
        remover = findProcess<CP_SlotDeleteActionControl>();
        ASSERT_NE(remover, nullptr);
    }

    // The background with the bottom rows replaced (bottom row last).
    static std::vector<std::string> withBottom(const std::vector<std::string>& bottom)
    {
        std::vector<std::string> rows = kBackground;
        std::copy(bottom.begin(), bottom.end(), rows.end() - static_cast<long>(bottom.size()));
        return rows;
    }

    // Steps until the board, the removal and every gauge are at rest, noting the most marks of
    // each kind shown at once. A check waits a tenth of a second before it acts: the first frames
    // are stepped whatever the board looks like.
    bool settle()
    {
        game->stepFrames(kFramesPerSecond / 5);
        return game->runUntil(
            [&] {
                for (const Pool pool : {CP_SlotDeleteActionControl::kDoubleMarkPool, CP_SlotDeleteActionControl::kTripleMarkPool}) {
                    const SlotEntityPool& marks = remover->getPool(pool);
                    int& most = pool == CP_SlotDeleteActionControl::kDoubleMarkPool ? mostDoubles : mostTriples;
                    most = std::max(most, marks.getCreatedCount() - marks.getPooledCount());
                }
                return everySlot(eSlot_Ready) && remover->isAtRest() && guage(eSlotBlock_Attack)->isAtRest() &&
                       guage(eSlotBlock_Magic)->isAtRest() && guage(eSlotBlock_Guard)->isAtRest() &&
                       guage(eSlotBlock_Skill)->isAtRest();
            },
            10 * kFramesPerSecond);
    }

    CP_SlotDeleteActionControl* remover = nullptr;
    int mostDoubles = 0;
    int mostTriples = 0;
};

// A run of attack blocks, checked through cell (0, 0); outside a round nothing else is checked,
// so the refill cannot add points of its own.
struct RunCase {
    const char* name;
    std::vector<std::string> bottom;   // the bottom rows of the board, row 0 last
    int points;                        // attack points credited
    int doubleMarks;                   // marks shown
    int tripleMarks;
};

class RunPointsTest : public SlotDeleteActionTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunPointsTest, EachRemovedBlockCreditsItsMultiplierAndShowsItsMark)
{
    const RunCase& run = GetParam();
    start();
    setLayout(withBottom(run.bottom));
    requestCheck(0, 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(guagePoints(eSlotBlock_Attack), run.points);
    EXPECT_EQ(guagePoints(eSlotBlock_Magic) + guagePoints(eSlotBlock_Guard) + guagePoints(eSlotBlock_Skill), 0);
    EXPECT_EQ(mostDoubles, run.doubleMarks);
    EXPECT_EQ(mostTriples, run.tripleMarks);
    EXPECT_TRUE(remover->getDoubleIDs().empty()) << "every multiplier is used up by its light";
    EXPECT_TRUE(remover->getTripleIDs().empty());
    for (const std::string& row : layout()) {
        EXPECT_EQ(row.find('.'), std::string::npos) << "every cell was refilled: " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunPointsTest,
    ::testing::Values(RunCase{"Three", {"AAAGSM"}, 3, 0, 0}, RunCase{"Four", {"AAAASM"}, 8, 4, 0},
                      RunCase{"Five", {"AAAAAM"}, 15, 0, 5},
                      RunCase{"Crossing", {"AGSMGS", "AMGSMG", "AAAGSM"}, 10, 5, 0},
                      RunCase{"CrossingAFiveRun", {"MGAMGS", "SMASMG", "AAAAAM"}, 21, 0, 7},
                      RunCase{"Two", {"AAGSMG"}, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotDeleteActionTest, TheCellEmptiesAtOnceWhileTheBlockFadesAndItsLightCreditsOnlyOnArrival)
{
    start();
    setLayout(withBottom({"AAAGSM"}));
    Entity* removed = slot(1, 0)->getSlotEntity();
    requestCheck(0, 0);
    ASSERT_TRUE(game->runUntil([&] { return slot(1, 0)->getSlotEntity() != removed; }, kFramesPerSecond));
    game->stepFrame();
    EXPECT_EQ(slot(1, 0)->getState(), eSlot_Open) << "the cell is open for the fall at once";
    EXPECT_EQ(removed->getParent(), boardNode.get()) << "the block stays to fade";

    // The lights sit in the attack gauge's anchor and fly to its origin.
    game->stepFrame();
    gfx::Node* anchor = guageAnchors[0].get();
    ASSERT_EQ(remover->getGuageAnchor(eSlotBlock_Attack), anchor);
    EXPECT_EQ(anchor->getChildrenCount(), 3u);
    EXPECT_EQ(guagePoints(eSlotBlock_Attack), 0) << "no point before a light arrives";
    ASSERT_TRUE(game->runUntil([&] { return guagePoints(eSlotBlock_Attack) == 3; }, 5 * kFramesPerSecond));
    ASSERT_TRUE(settle());
    EXPECT_EQ(anchor->getChildrenCount(), 0u) << "the lights went back to their pool";
    EXPECT_EQ(removed->getParent(), nullptr) << "the faded block went back to the table's pool";
}

TEST_F(SlotDeleteActionTest, MatchesOnTheBoardWhenTheRoundStartsAreRemovedAtOnceAndChargeTheGauges)
{
    start();
    setLayout(withBottom({"AAAASM"}));
    roundStart();
    game->stepFrames(kFramesPerSecond / 4);
    EXPECT_THAT(layout().back().substr(0, 4), ::testing::Not(::testing::StrEq("AAAA"))) << "removed at once";
    ASSERT_TRUE(settle());
    EXPECT_GE(guagePoints(eSlotBlock_Attack), 8) << "the four-run counted double for the player";
}

TEST_F(SlotDeleteActionTest, WithEveryPoolAtOneEntityACascadeStillRefillsEveryCellAndCreditsEveryPoint)
{
    start(1);
    setLayout(kBackground);
    // Twelve blocks of three kinds go at once: the block, flash and light pools must grow.
    std::array<int, 4> expected{};
    for (int row : {0, 1}) {
        for (int column = 0; column < kSlotColumns; ++column) {
            ++expected[static_cast<std::size_t>(slot(column, row)->getSlotEntityType() - 1)];
            slot(column, row)->addState(eSlot_Delete);
            slot(column, row)->popState();
        }
    }
    ASSERT_TRUE(settle());
    for (int kind = eSlotBlock_Attack; kind <= eSlotBlock_Skill; ++kind) {
        EXPECT_EQ(guagePoints(kind), expected[static_cast<std::size_t>(kind - 1)]) << "kind " << kind;
    }
    for (const std::string& row : layout()) {
        EXPECT_EQ(row.find('.'), std::string::npos) << row;
    }
    EXPECT_GT(remover->getPool(CP_SlotDeleteActionControl::kLightPool).getCreatedCount(), 1);
    EXPECT_TRUE(remover->getPool(CP_SlotDeleteActionControl::kLightPool).isAllBack());
}

TEST_F(SlotDeleteActionTest, ABlockMarkedBothDoubleAndTripleCountsDoubleAndLosesBothMarks)
{
    start();
    setLayout(kBackground);
    Entity* block = slot(0, 0)->getSlotEntity();
    const int kind = slot(0, 0)->getSlotEntityType();
    for (const int type : {SI_SendSlotMultiType::kTriple, SI_SendSlotMultiType::kDouble}) {
        auto* marks = new SI_SendSlotMultiType(0);
        marks->multipleType = type;
        marks->entityIDs.insert(block->getEntityID());
        marks->entities.insert(block);
        GameCommandPool::sendSubjectInfo(marks);
    }
    game->stepFrame();
    slot(0, 0)->addState(eSlot_Delete);
    slot(0, 0)->popState();
    ASSERT_TRUE(settle());
    EXPECT_EQ(guagePoints(kind), 2);
    EXPECT_TRUE(remover->getDoubleIDs().empty());
    EXPECT_TRUE(remover->getTripleIDs().empty()) << "the block comes back as a new one, unmarked";
}

TEST_F(SlotDeleteActionTest, WithoutAGuageAnchorARemovedBlockStillCreditsItsGauge)
{
    start();
    // The actions hear a HUD without anchors (the table keeps its nodes).
    auto* bare = new SI_SlotTalbeResource(0);
    bare->commandKind = CP_SlotActionControl::kKind;
    GameCommandPool::sendSubjectInfo(bare);
    game->stepFrame();
    ASSERT_EQ(remover->getGuageAnchor(eSlotBlock_Attack), nullptr);

    setLayout(withBottom({"AAAASM"}));
    requestCheck(0, 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(guagePoints(eSlotBlock_Attack), 8) << "no light to show, the points still count";
    EXPECT_EQ(remover->getPool(CP_SlotDeleteActionControl::kLightPool).getCreatedCount(),
              remover->getPool(CP_SlotDeleteActionControl::kLightPool).getPooledCount());
}

// Every process is cancelled at a scene change, without its exit: animations that were under way
// must not call back into a board that has gone.
TEST_F(SlotDeleteActionTest, ProcessesCancelledMidSwapAndMidRemovalLeaveNothingThatCallsBack)
{
    start();
    setLayout(withBottom({"AAAASM"}));
    roundStart();
    ASSERT_TRUE(game->runUntil([&] { return slot(0, 0)->getState() == eSlot_Open; }, kFramesPerSecond));
    const gfx::Point from = cellCentre(5, 5);
    touchDown(from);
    touchMove(gfx::Point(from.x - 20, from.y));
    ASSERT_EQ(slot(5, 5)->getState(), eSlot_Move);

    SI_GameCommandProcess::allClearGameCommand();
    game->stepFrames(3 * kFramesPerSecond);
    EXPECT_FALSE(inCommandPool(table));
    for (const auto& child : boardNode->getChildren()) {
        EXPECT_EQ(child->getNumberOfRunningActions(), 0u) << "nothing on the board still moves";
    }
    for (const gfx::RefPtr<gfx::Node>& anchor : guageAnchors) {
        EXPECT_EQ(anchor->getChildrenCount(), 0u) << "no light is left in flight";
    }
}

} // namespace
} // namespace qv::test
