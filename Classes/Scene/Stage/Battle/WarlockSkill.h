#pragma once

#include "Scene/Stage/Battle/MagicBehavior.h"

namespace qv {

// The Warlock's skill: magic that falls on the opponent from above the Warlock's head, tilted
// along its way, and carries the skill damage.
class WarlockSkill : public MagicBehavior {
public:
    static constexpr float kRise = 150.0f;     // the start point above the actor's feet
    static constexpr float kAimRise = 50.0f;   // the aim above the target's feet
    static constexpr float kTilt = 30.0f;      // degrees

    // `projectile` and `hitEffect` are the owner's (borrowed, either may be null).
    static WarlockSkill* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                AnimationEntity* hitEffect, gfx::Point direction);

    void start() override;
    // Turned back, it flies from where it is towards its new target's aim.
    void reverse(AvataEntity* target, BehaviorOwner* owner) override;

    gfx::Point getFlight() const { return flight; }

private:
    using MagicBehavior::MagicBehavior;

    void launchProjectile() override;
    void moveProjectile(float dt) override;
    // Aims the flight from `from` at the target, tilting the projectile along it.
    void aimFrom(gfx::Point from);

    gfx::Point flight;       // unit vector from the start point towards the aim
    gfx::Point startPoint;
};

} // namespace qv
