#pragma once

#include "Scene/Stage/Battle/AttackBehavior.h"

namespace qv {

// The Archer's skill: a volley. Each arrow carries the skill damage; the Archer's control
// launches the same behavior again after each arrow's outcome while arrows are left, so the
// owner's callback stays in place after it runs.
// It flies as an attack, and takes its projectile away as soon as it arrives.
class ArcherSkill : public AttackBehavior {
public:
    // `projectile`, `hitEffect` and `blockedEffect` are the owner's (borrowed, any may be null).
    static ArcherSkill* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                               AnimationEntity* hitEffect, AnimationEntity* blockedEffect, gfx::Point direction);

    void effectActionReciver(gfx::Node* node) override;

private:
    friend class AttackBehavior;
    using AttackBehavior::AttackBehavior;
};

} // namespace qv
