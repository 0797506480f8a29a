#pragma once

#include "Scene/Stage/Battle/MagicBehavior.h"

namespace qv {

// The Magician's skill: a spell that flies as magic and carries the skill damage; when it lands,
// the Magician's control confuses the opponent for the next turns.
class MagicianSkill : public MagicBehavior {
public:
    // `projectile` and `hitEffect` are the owner's (borrowed, either may be null).
    static MagicianSkill* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                 AnimationEntity* hitEffect, gfx::Point direction);

private:
    using MagicBehavior::MagicBehavior;
};

} // namespace qv
