/*
 * Runs an attack whose projectile and hit effect appear only when it lands. A landing spell
 * launches from reciverAniFrame(), flies in AttackBehavior::updateBehavior() and shows its outcome
 * in finish(). One that does not land reports true from updateBehavior() at once, and finish()
 * goes straight to the effect caller.
 */
#include "Scene/Stage/Battle/MagicBehavior.h"

#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Scene/Stage/Battle/BehaviorOwner.h"

namespace qv {

MagicBehavior* MagicBehavior::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                     AnimationEntity* hitEffect, gfx::Point direction)
{
    auto* behavior = new MagicBehavior(target, owner, projectile, hitEffect, direction, kTypeMagic);
    behavior->autorelease();
    return behavior;
}

MagicBehavior::MagicBehavior(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                             AnimationEntity* hitEffect, gfx::Point direction, int type)
    : AttackBehavior(target, owner, projectile, hitEffect, nullptr, direction, type, "magic")
{
}

void MagicBehavior::start()
{
    AttackBehavior::start();
    if (!retired && !owner->isLands()) {
        launched = true;
    }
}

void MagicBehavior::reciverAniFrame(void*, void*)
{
    if (retired) {
        return;
    }
    // Launches once, after the cast animation has passed frame 1. Both flags are needed: finish()
    // clears launched while the animation may still be running, and started then prevents a second
    // projectile.
    if (owner->isLands() && actorAnimationPastFrame1() && !launched && !started) {
        launchProjectile();
        launched = true;
        started = true;
    }
    if (actorAnimationEnded()) {
        requestIdle();
    }
}

bool MagicBehavior::updateBehavior(float dt)
{
    if (retired) {
        return false;
    }
    if (!owner->isLands()) {
        return true;
    }
    return AttackBehavior::updateBehavior(dt);
}

int MagicBehavior::finish()
{
    if (retired) {
        return 1;
    }
    launched = false;
    removeFromParent(projectile);
    if (owner->isLands()) {
        effectAction();
    } else {
        done = true;
        runEffectCaller();
    }
    return 1;
}

void MagicBehavior::effectAction()
{
    // Only the reset needs the node; the sound and showOutcome() are requested even when hitEffect
    // is null.
    if (hitEffect != nullptr) {
        hitEffect->stopAllActions();
        hitEffect->setScale(1.0f);
    }
    requestDemageSound();
    showOutcome(hitEffect);
}

} // namespace qv
