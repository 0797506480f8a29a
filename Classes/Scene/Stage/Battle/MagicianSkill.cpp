/*
 * Builds the Magician's skill, which behaves as MagicBehavior in every step and differs only in
 * carrying the skill type.
 */
#include "Scene/Stage/Battle/MagicianSkill.h"

namespace qv {

MagicianSkill* MagicianSkill::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                     AnimationEntity* hitEffect, gfx::Point direction)
{
    auto* behavior = new MagicianSkill(target, owner, projectile, hitEffect, direction, kTypeSkill);
    behavior->autorelease();
    return behavior;
}

} // namespace qv
