#pragma once

#include "Scene/Stage/Battle/CastSkill.h"

namespace qv {

// The Wizard's skill: a drain cast between the fighters. The effect only shows it; the Wizard's
// control takes the opponent's magic blocks when the behavior arrives.
class WizardSkill : public CastSkill {
public:
    static constexpr float kShift = 50.0f;   // towards the opponent from the midpoint

    // `drainEffect` and `hitEffect` are the owner's (borrowed, either may be null).
    static WizardSkill* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* drainEffect,
                               AnimationEntity* hitEffect, gfx::Point direction);

private:
    using CastSkill::CastSkill;

    gfx::Point effectPosition() const override;
    bool effectFlipped() const override { return direction.x > 0; }
};

} // namespace qv
