#pragma once

#include "Scene/Stage/Battle/AttackBehavior.h"

namespace qv {

// The Pikeman's skill: a thrust that carries the skill damage; when it lands, the Pikeman's
// control makes the opponent bleed for the next turns.
// It flies as an attack, and takes its projectile away as soon as it arrives.
class PikemanSkill : public AttackBehavior {
public:
    // `projectile`, `hitEffect` and `blockedEffect` are the owner's (borrowed, any may be null).
    static PikemanSkill* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                AnimationEntity* hitEffect, AnimationEntity* blockedEffect, gfx::Point direction);

private:
    friend class AttackBehavior;
    using AttackBehavior::AttackBehavior;
};

} // namespace qv
