/*
 * Drives an OpponentAI frame by frame with hand-made tables and checks which blocks it sends
 * through the callback given to update. The tables in `opponent` must be filled before the first
 * call of run, which passes them to setOpponent and then calls start. From there each update moves
 * the clocks on, a generator whose clock passes its time draws points, and whole multiples of the
 * slot's cost leave as blocks while the rest waits as a remainder. Tests that compare several
 * cases build their own AI, so no clock or remainder passes between cases.
 */
#include "Data/Records/AvataDataInfo.h"
#include "Scene/Stage/Battle/OpponentAI.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace qv::test {
namespace {

constexpr float kFrame = 0.125f;   // exact in binary, so clock sums are exact too

// Blocks the AI sent, by slot type (1 attack ... 4 skill), and how many messages.
struct Sent {
    // Indexed directly by slot type, so element 0 stays unused.
    std::array<int, 5> blocks{};
    int messages = 0;
};

class OpponentAITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed seed makes the draws taken from the drand48 family repeat from run to run.
        srand48(7);
        opponent.name = "Fixture";
        // At a cost of 1 each point becomes one block, so a test can read block counts as points
        // drawn.
        opponent.needsSlot = NeedsSlotInfo{1, 1, 1, 1};
    }

    // Starts the AI for a round of `roundSeconds` and runs `frames` frames of `dt`.
    void run(int frames, float dt = kFrame, float roundSeconds = 30.0f, OpponentAI::Multipliers scales = {})
    {
        // Later calls continue the same round: their `roundSeconds` has no effect, and `sent`
        // keeps adding up.
        if (!started) {
            ai.setOpponent(opponent, roundSeconds);
            ai.start();
            started = true;
        }
        for (int i = 0; i < frames; ++i) {
            ai.update(dt, scales, [&](int slotType, int count) {
                sent.blocks[static_cast<std::size_t>(slotType)] += count;
                ++sent.messages;
            });
        }
    }

    AvataDataInfo opponent;
    OpponentAI ai;
    Sent sent;
    bool started = false;
};

TEST_F(OpponentAITest, AnEmptyTableEntryNeverMakesABlock)
{
    // Every entry is base 0, no spread, time 0: each generator draws every frame, and draws 0.
    run(1000);
    // Counting messages also catches a callback made with a count of 0, which the block totals
    // would hide.
    EXPECT_EQ(sent.messages, 0);
    for (int action = 0; action < OpponentAI::kActionCount; ++action) {
        EXPECT_EQ(ai.getRemainder(OpponentAI::Action(action)), 0);
    }
}

TEST_F(OpponentAITest, PointsBelowTheCostWaitInTheRemainderForLaterDraws)
{
    // A draw needs the clock to go past 1.0 s: 8 frames of 0.125 reach exactly 1.0 and the ninth
    // makes 1.125.
    opponent.aiBase.magic = {2.0f, 0, 0, 1.0f};   // 2 points a draw, one draw every 9 frames
    opponent.needsSlot.magic = 3;
    run(9);
    EXPECT_EQ(sent.blocks[2], 0);
    EXPECT_EQ(ai.getRemainder(OpponentAI::kMagic), 2);
    run(9);
    EXPECT_EQ(sent.blocks[2], 1) << "2 + 2 points make one block of 3";
    EXPECT_EQ(ai.getRemainder(OpponentAI::kMagic), 1);
}

TEST_F(OpponentAITest, ACostOfZeroStillMakesBlocks)
{
    opponent.needsSlot = NeedsSlotInfo{0, 0, 0, 0};
    opponent.aiBase.attack = {1.0f, 0, 0, 1.0f};
    opponent.aiBase.skill = {3.0f, 0, 0, 1.0f};
    run(9);
    // A cost of 0 is taken as 1, so 1 attack point gives 1 block and 3 skill points give 3.
    EXPECT_EQ(ai.getNeedsSlot(OpponentAI::kAttack), 1);
    EXPECT_EQ(sent.blocks[1], 1);
    EXPECT_EQ(sent.blocks[4], 3);
}

TEST_F(OpponentAITest, EachTableDrawsInItsOwnActionAndScale)
{
    struct Case {
        const char* table;
        AIInfo AvataDataInfo::*profile;
        OpponentAI::Multipliers scales;
        int blocks;
    };
    // The multipliers apply to level, round and stage in that order, and base ignores them.
    // Fractions are cut off: round gives 0.7 x 1 = 0 blocks, then 0.7 x 2 = 1.4, so 1.
    const std::vector<Case> cases = {
        {"base", &AvataDataInfo::aiBase, {10, 10, 10}, 1},
        // 0.7 x 10 is 7, not 6.9 truncated to 6.
        {"level", &AvataDataInfo::aiLevel, {10, 1, 1}, 7},
        {"round", &AvataDataInfo::aiRound, {10, 1, 10}, 0},
        {"round", &AvataDataInfo::aiRound, {1, 2, 1}, 1},
        {"stage", &AvataDataInfo::aiStage, {1, 1, 20}, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.blocks));
        AvataDataInfo fixture;
        fixture.needsSlot = NeedsSlotInfo{1, 1, 1, 1};
        (fixture.*c.profile).defence = {c.table == std::string("base") ? 1.0f : 0.7f, 0, 0, 1.0f};
        OpponentAI one;
        one.setOpponent(fixture, 30.0f);
        one.start();
        std::array<int, 5> blocks{};
        for (int frame = 0; frame < 9; ++frame) {
            one.update(kFrame, c.scales, [&](int slotType, int count) { blocks[static_cast<std::size_t>(slotType)] += count; });
        }
        EXPECT_EQ(blocks[3], c.blocks);
        EXPECT_EQ(blocks[1] + blocks[2] + blocks[4], 0);
    }
}

TEST_F(OpponentAITest, TheSpreadKeepsEachCountWithinItsBoundsAndNeverBelowZero)
{
    opponent.aiBase.attack = {2.0f, 3, 0, 0.0f};   // 2 + 0..2, every frame
    opponent.aiBase.defence = {1.0f, 0, 5, 0.0f};  // 1 - 0..4, never below 0
    std::vector<int> attackCounts;
    ai.setOpponent(opponent, 30.0f);
    ai.start();
    for (int frame = 0; frame < 200; ++frame) {
        // 200 of these short frames last 3.125 s, well inside the 30 s round, so the AI draws in
        // every one.
        ai.update(kFrame / 8, {}, [&](int slotType, int count) {
            if (slotType == 1) {
                attackCounts.push_back(count);
            }
            // Defence can draw 1 or 0 points, and a draw of 0 must not reach the callback.
            EXPECT_TRUE(slotType == 1 || (slotType == 3 && count == 1)) << slotType << " " << count;
        });
        EXPECT_GE(ai.getRemainder(OpponentAI::kDefence), 0);
    }
    ASSERT_EQ(attackCounts.size(), 200u);
    for (const int count : attackCounts) {
        EXPECT_GE(count, 2);
        EXPECT_LE(count, 4);
    }
}

TEST_F(OpponentAITest, TheAIStopsWhenItsClockPassesTheRoundTime)
{
    opponent.aiBase.attack = {1.0f, 0, 0, 0.0f};   // one block every frame while it runs
    run(80, kFrame, 10.0f);                        // 10 s are 80 frames; the 81st would pass them
    EXPECT_TRUE(ai.isRunning());
    EXPECT_EQ(sent.blocks[1], 80);
    run(1, kFrame, 10.0f);
    EXPECT_FALSE(ai.isRunning());
    EXPECT_EQ(sent.blocks[1], 80) << "the frame that passes the time makes nothing";
    run(100, kFrame, 10.0f);
    EXPECT_EQ(sent.blocks[1], 80);
}

TEST_F(OpponentAITest, OneLongFrameCountsAsAQuarterSecond)
{
    // The time of 0.2 s lies just under the 0.25 s cap, so one capped frame is enough to fire.
    opponent.aiBase.attack = {1.0f, 0, 0, 0.2f};
    struct Case {
        float dt;
        float clock;
        int blocks;
    };
    // A stall of 30 s, a resume after an hour, a clock that went backwards, a broken reading.
    for (const Case& c : {Case{30.0f, 0.25f, 1}, Case{3600.0f, 0.25f, 1}, Case{-5.0f, 0.0f, 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0}}) {
        SCOPED_TRACE(c.dt);
        OpponentAI one;
        one.setOpponent(opponent, 30.0f);
        one.start();
        int blocks = 0;
        one.update(c.dt, {}, [&](int, int count) { blocks += count; });
        EXPECT_TRUE(one.isRunning()) << "the round goes on";
        // Negative and NaN steps count as 0. A NaN added to the clock would stay there, and no
        // later comparison with a time could be true.
        EXPECT_FLOAT_EQ(one.getClock(), c.clock);
        EXPECT_EQ(blocks, c.blocks) << "a long frame fires a generator once at most";
    }
}

TEST_F(OpponentAITest, ANewPhaseRestartsTheClocksAndKeepsTheRemainders)
{
    opponent.aiBase.skill = {1.0f, 0, 0, 1.0f};
    opponent.needsSlot.skill = 2;
    run(9, kFrame, 10.0f);   // one draw, one point: no block yet
    EXPECT_EQ(ai.getRemainder(OpponentAI::kSkill), 1);
    run(8, kFrame, 10.0f);   // the generator's clock stands at 1.0 s, not past its time

    // Calls start alone, without setOpponent, as the same opponent goes on into the next phase.
    ai.start();
    EXPECT_FLOAT_EQ(ai.getClock(), 0.0f);
    EXPECT_EQ(ai.getRemainder(OpponentAI::kSkill), 1) << "points carry over to the next round";
    run(8, kFrame, 10.0f);
    // Had the generator kept its 1.0 s, the first of these frames would have drawn the second
    // point and sent a block.
    EXPECT_EQ(sent.blocks[4], 0) << "the clocks started again: no draw after 1.0 s";
    run(1, kFrame, 10.0f);
    // The ninth frame reaches 1.125 s and draws 1 point, which with the 1 carried over pays the
    // cost of 2.
    EXPECT_EQ(sent.blocks[4], 1);
    EXPECT_EQ(ai.getRemainder(OpponentAI::kSkill), 0);
}

} // namespace
} // namespace qv::test
