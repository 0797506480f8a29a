#pragma once

namespace qv {

class XMLColum;

// How an opponent collects blocks in one situation (the base profile, or the additions per
// player level, per round and per survival fight): for each of its four actions, a block count
// with a random spread and the interval at which the battle centre asks for it.
class AIInfo {
public:
    // One action of the profile.
    struct Block {
        float base = 0.0f;  // block count before the spread
        int plusMax = 0;    // a random 0 .. plusMax - 1 is added (0: none)
        int minusMax = 0;   // a random 0 .. minusMax - 1 is taken off (0: none)
        float time = 0.0f;  // seconds between two draws
    };

    AIInfo() = default;
    // Reads a profile element with the children attack, magic, defence and skill.
    explicit AIInfo(const XMLColum& profile);

    // The block count of the next action: the base (times `multiplier`) truncated, plus and minus
    // the random spread, never below 0.
    int getAttackCount() const { return count(attack, 1.0f, false); }
    int getAttackCount(float multiplier) const { return count(attack, multiplier, true); }
    int getMagicCount() const { return count(magic, 1.0f, false); }
    int getMagicCount(float multiplier) const { return count(magic, multiplier, true); }
    int getDefenceCount() const { return count(defence, 1.0f, false); }
    int getDefenceCount(float multiplier) const { return count(defence, multiplier, true); }
    int getSkillCount() const { return count(skill, 1.0f, false); }
    int getSkillCount(float multiplier) const { return count(skill, multiplier, true); }

    Block attack;
    Block magic;
    Block defence;
    Block skill;

private:
    static int count(const Block& block, float multiplier, bool scaled);
};

} // namespace qv
