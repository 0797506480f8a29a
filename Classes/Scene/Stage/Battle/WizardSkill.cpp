/*
 * Supplies the drain effect's position: shifted from the horizontal midpoint of the fighters, at
 * half the actor's height.
 */
#include "Scene/Stage/Battle/WizardSkill.h"

#include "Resource/Entity/Entities/AvataEntity.h"

namespace qv {

WizardSkill* WizardSkill::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* drainEffect,
                                 AnimationEntity* hitEffect, gfx::Point direction)
{
    auto* behavior = new WizardSkill(target, owner, drainEffect, hitEffect, direction);
    behavior->autorelease();
    return behavior;
}

gfx::Point WizardSkill::effectPosition() const
{
    const gfx::Point at = actor->getPosition();
    // With fighters at 100 and 500 and a direction of 1, the midpoint 300 becomes 350.
    const float midX = (at.x + target->getPosition().x) / 2.0f + direction.x * kShift;
    return {midX, at.y + static_cast<float>(actorHeight() / 2)};
}

} // namespace qv
