#pragma once

#include "Scene/Stage/Battle/CastSkill.h"

namespace qv {

// The Priest's skill: a heal over the Priest itself. As the heal effect starts, the match control
// is told to take the (negative) damage off the Priest's own avatar.
class PriestSkill : public CastSkill {
public:
    // `healEffect` and `hitEffect` are the owner's (borrowed, either may be null).
    static PriestSkill* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* healEffect,
                               AnimationEntity* hitEffect, gfx::Point direction);

private:
    using CastSkill::CastSkill;

    gfx::Point effectPosition() const override;
    bool effectFlipped() const override { return false; }
    void onCast() override;
};

} // namespace qv
