/*
 * Supplies the two parts of a cast that are particular to a heal: the effect's place, half the
 * actor's height above its position, and the damage message sent on casting.
 */
#include "Scene/Stage/Battle/PriestSkill.h"

#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/BehaviorOwner.h"

namespace qv {

PriestSkill* PriestSkill::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* healEffect,
                                 AnimationEntity* hitEffect, gfx::Point direction)
{
    auto* behavior = new PriestSkill(target, owner, healEffect, hitEffect, direction);
    behavior->autorelease();
    return behavior;
}

gfx::Point PriestSkill::effectPosition() const
{
    const gfx::Point at = actor->getPosition();
    return {at.x, at.y + static_cast<float>(actorHeight() / 2)};
}

void PriestSkill::onCast()
{
    // The actor itself is passed where the damage goes, so a negative amount heals the caster and
    // the target is left alone.
    owner->sendDemage(actor, nullptr, demage, 0, kTypeSkill);
}

} // namespace qv
