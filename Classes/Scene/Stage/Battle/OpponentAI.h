#pragma once

#include "Data/Records/AIInfo.h"
#include "Data/Records/NeedsSlotInfo.h"

#include <array>
#include <cstddef>
#include <functional>

namespace qv {

class AvataDataInfo;

// The computer opponent of a battle: while a round's puzzle phase runs, sixteen generators (the
// base, level, round and stage tables of the opponent's profile, each with attack, magic, defence
// and skill) draw block counts at their own intervals; each action keeps the points it has not yet
// turned into blocks, and every "needsslot" points of an action make one block for the opponent's
// bar. Remainders carry over from round to round; the clocks start again with every round.
//
// Frame times are clamped (battleFrameTime): one frame counts at most a quarter second, so a
// stall or a resume from the background neither stops the AI at once nor fires every generator in
// one go. Main thread only; a plain value owned by its battle centre.
class OpponentAI {
public:
    // The four actions, in generator order; also index - 1 of the slot type of their blocks.
    enum Action : int { kAttack, kMagic, kDefence, kSkill, kActionCount };

    // The scales of the three added tables: the player's level, the round, the fight count.
    struct Multipliers {
        float level = 1.0f;
        float round = 1.0f;
        float stage = 1.0f;
    };
    // Receives the blocks one generator earned: the slot type (1 attack, 2 magic, 3 defence,
    // 4 skill) and how many.
    using Deliver = std::function<void(int slotType, int count)>;

    // Takes the opponent's four tables and block costs, and the seconds the AI runs in a round. A
    // cost below 1 (no character file gives one, but a record can) counts as 1 and is logged.
    void setOpponent(const AvataDataInfo& opponent, float runSeconds);
    // A new puzzle phase: every clock at 0, running. The remainders stay.
    void start();
    void stop() { running = false; }
    // One frame of `dt` seconds (clamped by battleFrameTime). Past the run time the AI stops, and
    // nothing else happens that frame.
    void update(float dt, const Multipliers& multipliers, const Deliver& deliver);

    bool isRunning() const { return running; }
    float getClock() const { return clock; }
    float getRunSeconds() const { return runSeconds; }
    int getRemainder(Action action) const { return remainders[action]; }
    int getNeedsSlot(Action action) const { return needs[action]; }

private:
    enum Table : int { kBase, kLevel, kRound, kStage, kTableCount };
    static constexpr std::size_t kGeneratorCount = std::size_t{kTableCount} * std::size_t{kActionCount};

    void runGenerator(int table, int action, float dt, const Multipliers& multipliers, const Deliver& deliver);
    int drawCount(int table, int action, const Multipliers& multipliers) const;

    std::array<AIInfo, kTableCount> tables;
    std::array<int, kActionCount> needs{1, 1, 1, 1};
    float runSeconds = 0.0f;
    bool running = false;
    float clock = 0.0f;
    std::array<float, kGeneratorCount> generatorClocks{};
    std::array<int, kActionCount> remainders{};
};

} // namespace qv
