/*
 * Makes the volley's shot through createShot and ends its outcome effect as Behavior does, except
 * that the callback is put back after running, unless the callback has set a new one itself.
 */
#include "Scene/Stage/Battle/ArcherSkill.h"

#include "Engine/Nodes/Node.h"

namespace qv {

ArcherSkill* ArcherSkill::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                 AnimationEntity* hitEffect, AnimationEntity* blockedEffect, gfx::Point direction)
{
    return createShot<ArcherSkill>(target, owner, projectile, hitEffect, blockedEffect, direction);
}

void ArcherSkill::effectActionReciver(gfx::Node* node)
{
    if (retired) {
        return;
    }
    node->stopAllActions();
    removeFromParent(node);
    done = true;
    runEffectCaller(/*keep=*/true);
}

} // namespace qv
