#pragma once

#include "Scene/Stage/Battle/AttackBehavior.h"

namespace qv {

// The Warrior's skill: a single heavy shot that carries the skill damage.
// It flies as an attack, and takes its projectile away as soon as it arrives.
class WarriorSkill : public AttackBehavior {
public:
    // `projectile`, `hitEffect` and `blockedEffect` are the owner's (borrowed, any may be null).
    static WarriorSkill* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                AnimationEntity* hitEffect, AnimationEntity* blockedEffect, gfx::Point direction);

private:
    friend class AttackBehavior;
    using AttackBehavior::AttackBehavior;
};

} // namespace qv
