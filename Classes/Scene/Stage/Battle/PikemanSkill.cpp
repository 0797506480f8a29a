/*
 * Builds the Pikeman's skill through the shared createShot; the flight and its outcome come from
 * AttackBehavior.
 */
#include "Scene/Stage/Battle/PikemanSkill.h"

namespace qv {

PikemanSkill* PikemanSkill::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                   AnimationEntity* hitEffect, AnimationEntity* blockedEffect, gfx::Point direction)
{
    return createShot<PikemanSkill>(target, owner, projectile, hitEffect, blockedEffect, direction);
}

} // namespace qv
