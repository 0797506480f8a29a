/*
 * Makes the skill through the createShot template, handing the target, owner, three animations and
 * direction over unchanged.
 */
#include "Scene/Stage/Battle/WarriorSkill.h"

namespace qv {

WarriorSkill* WarriorSkill::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                   AnimationEntity* hitEffect, AnimationEntity* blockedEffect, gfx::Point direction)
{
    return createShot<WarriorSkill>(target, owner, projectile, hitEffect, blockedEffect, direction);
}

} // namespace qv
