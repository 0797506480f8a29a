/*
 * Earns blocks for the computer opponent from sixteen timed generators, four tables by four
 * actions. setOpponent() loads the tables and costs, start() opens a phase, and update() advances
 * the clocks and hands earned blocks to the callback. Each generator has its own clock, but the
 * four tables share one remainder per action, so points from one table can complete a block begun
 * by another.
 */
#include "Scene/Stage/Battle/OpponentAI.h"

#include "Data/Pool/DataLog.h"
#include "Data/Records/AvataDataInfo.h"
#include "Scene/Stage/Battle/BattleFrameTime.h"

#include <algorithm>
#include <climits>

namespace qv {

namespace {

const AIInfo::Block& blockOf(const AIInfo& table, int action)
{
    switch (action) {
    case OpponentAI::kAttack:
        return table.attack;
    case OpponentAI::kMagic:
        return table.magic;
    case OpponentAI::kDefence:
        return table.defence;
    default:
        return table.skill;
    }
}

int countOf(const AIInfo& table, int action)
{
    switch (action) {
    case OpponentAI::kAttack:
        return table.getAttackCount();
    case OpponentAI::kMagic:
        return table.getMagicCount();
    case OpponentAI::kDefence:
        return table.getDefenceCount();
    default:
        return table.getSkillCount();
    }
}

int countOf(const AIInfo& table, int action, float multiplier)
{
    switch (action) {
    case OpponentAI::kAttack:
        return table.getAttackCount(multiplier);
    case OpponentAI::kMagic:
        return table.getMagicCount(multiplier);
    case OpponentAI::kDefence:
        return table.getDefenceCount(multiplier);
    default:
        return table.getSkillCount(multiplier);
    }
}

// The block cost of each action: attack takes the "physical" cost.
int needsOf(const NeedsSlotInfo& needs, int action)
{
    switch (action) {
    case OpponentAI::kAttack:
        return needs.physical;
    case OpponentAI::kMagic:
        return needs.magic;
    case OpponentAI::kDefence:
        return needs.defence;
    default:
        return needs.skill;
    }
}

} // namespace

void OpponentAI::setOpponent(const AvataDataInfo& opponent, float seconds)
{
    // The order must match the Table enum, since drawCount() chooses the multiplier by index.
    tables = {opponent.aiBase, opponent.aiLevel, opponent.aiRound, opponent.aiStage};
    for (int action = 0; action < kActionCount; ++action) {
        const int cost = needsOf(opponent.needsSlot, action);
        if (cost < 1) {
            // A cost of 0 would divide by zero; the opponent still plays, one block per point.
            logDataError("%s needs %d blocks for action %d; 1 is used", opponent.name.c_str(), cost, action + 1);
        }
        needs[action] = std::max(1, cost);
    }
    runSeconds = seconds;
}

void OpponentAI::start()
{
    clock = 0.0f;
    // Each generator waits its full interval again. The remainders are left alone, so points short
    // of a block count in the next phase.
    generatorClocks.fill(0.0f);
    running = true;
}

void OpponentAI::update(float dt, const Multipliers& multipliers, const Deliver& deliver)
{
    if (!running) {
        return;
    }
    const float frame = battleFrameTime(dt);
    clock += frame;
    // Checked before the generators run, so the frame that passes the limit earns nothing, even if
    // an interval would have ended in it.
    if (clock > runSeconds) {
        running = false;
        return;
    }
    for (int table = 0; table < kTableCount; ++table) {
        for (int action = 0; action < kActionCount; ++action) {
            runGenerator(table, action, frame, multipliers, deliver);
        }
    }
}

void OpponentAI::runGenerator(int table, int action, float dt, const Multipliers& multipliers, const Deliver& deliver)
{
    // One row of four clocks per table: round (2) and magic (1) give index 2 * 4 + 1 = 9.
    float& generatorClock = generatorClocks[static_cast<std::size_t>(table * kActionCount + action)];
    generatorClock += dt;
    // The interval must be exceeded, not just reached: with a time of 1.0 and frames of 0.25 the
    // fifth frame fires, not the fourth. The clock then restarts at 0 and the extra 0.25 is
    // dropped, so one call draws at most once.
    if (!(generatorClock > blockOf(tables[table], action).time)) {
        return;
    }
    generatorClock = 0.0f;
    // Summed wide: a remainder below the cost plus any count still fits, and so do the blocks.
    const long long points = static_cast<long long>(remainders[action]) + drawCount(table, action, multipliers);
    // With a cost of 3, a remainder of 2 and a draw of 5, the 7 points make 2 blocks and leave 1.
    // The division relies on setOpponent() keeping each cost at 1 or more.
    const long long blocks = points / needs[action];
    remainders[action] = static_cast<int>(points % needs[action]);
    if (blocks > 0) {
        // Slot types start at 1 and actions at 0, hence the shift.
        deliver(action + 1, static_cast<int>(std::min<long long>(blocks, INT_MAX)));
    }
}

int OpponentAI::drawCount(int table, int action, const Multipliers& multipliers) const
{
    switch (table) {
    case kBase:
        // The base table is the one drawn without a multiplier.
        return countOf(tables[kBase], action);
    case kLevel:
        return countOf(tables[kLevel], action, multipliers.level);
    case kRound:
        return countOf(tables[kRound], action, multipliers.round);
    default:
        return countOf(tables[kStage], action, multipliers.stage);
    }
}

} // namespace qv
