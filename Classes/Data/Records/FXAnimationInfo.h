#pragma once

#include "Data/Records/FrameDataInfo.h"
#include "Kernel/VectorWrap.h"

#include <string>

namespace qv {

class XMLColum;

// One effect set of a character (attack, magic, defence, skill): the frames of the effect itself,
// of its landing and of its being blocked, and for the skill the numbers its class uses in battle.
// Owned by the character record it belongs to.
class FXAnimationInfo {
public:
    // Action types, shared with the battle code.
    static constexpr int TYPE_NONE = 0;
    static constexpr int TYPE_PHYSICAL = 1;
    static constexpr int TYPE_MAGIC = 2;
    static constexpr int TYPE_DEFENCE = 3;

    FXAnimationInfo() { initFxAniInfo(); }
    // Reads `effect`: its element name is the effect name.
    explicit FXAnimationInfo(const XMLColum& effect);
    FXAnimationInfo(const FXAnimationInfo& other);
    FXAnimationInfo& operator=(const FXAnimationInfo&) = delete;
    virtual ~FXAnimationInfo() { destroyFxAniInfo(); }

    virtual void initFxAniInfo() {}
    virtual void destroyFxAniInfo() {}
    virtual int getType() const { return type; }

    // The action type a word names, by the first of these it contains: "attack" or "physic" 1,
    // "magic" 2, "defence" or "guard" 3; 0 otherwise.
    static int getType(const std::string& word);

    std::string name;
    VectorWrap<FrameDataInfo> frames;
    VectorWrap<FrameDataInfo> successFrames;  // shown where the effect lands
    VectorWrap<FrameDataInfo> defenceFrames;  // shown where it is blocked
    int type = TYPE_NONE;
    int attackCount = 0;      // hits of one skill (Archer); 1 for effects that are not skills
    int aniLoop = 0;          // attribute aniroof
    int turn = 0;             // turns a skill lasts
    int passType = TYPE_NONE; // the action type the skill passes through
    int drain = TYPE_NONE;
    float dumpDemage = 0.0f;  // multiplier of reflected damage
    float defenceUp = 0.0f;   // share of a hit that is taken off
    float heal = 0.0f;

private:
    void readSkill(const XMLColum& effect);
};

} // namespace qv
