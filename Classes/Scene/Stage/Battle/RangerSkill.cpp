#include "Scene/Stage/Battle/RangerSkill.h"

namespace qv {

// Makes the skill through the createShot template, handing the target, owner, three animations and
// direction over unchanged.
RangerSkill* RangerSkill::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                 AnimationEntity* hitEffect, AnimationEntity* blockedEffect, gfx::Point direction)
{
    return createShot<RangerSkill>(target, owner, projectile, hitEffect, blockedEffect, direction);
}

} // namespace qv
