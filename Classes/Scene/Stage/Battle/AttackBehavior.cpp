/*
 * Runs an attack from swing to impact. The start step plays the body animation, whose frame
 * callback launches the projectile; updateBehavior then moves it until it reports arrival, and
 * finish shows the hit or the blocked effect. The launched flag keeps the flight and the outcome
 * from running before there is a shot, and a retired behavior ignores all of these steps.
 */
#include "Scene/Stage/Battle/AttackBehavior.h"

#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/BehaviorOwner.h"

namespace qv {

AttackBehavior* AttackBehavior::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                       AnimationEntity* hitEffect, AnimationEntity* blockedEffect,
                                       gfx::Point direction)
{
    auto* behavior = new AttackBehavior(target, owner, projectile, hitEffect, blockedEffect, direction,
                                        kTypeAttack, "attack");
    behavior->autorelease();
    return behavior;
}

AttackBehavior::AttackBehavior(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                               AnimationEntity* hitEffect, AnimationEntity* blockedEffect, gfx::Point direction,
                               int type, const char* bodyAnimation)
    : Behavior(target, owner, direction),
      projectile(projectile),
      hitEffect(hitEffect),
      blockedEffect(blockedEffect),
      bodyAnimation(bodyAnimation)
{
    initInfo();
    behaviorType = type;
}

void AttackBehavior::initInfo()
{
    Behavior::initInfo();
    // The owner is used unchecked, already during construction, so it must not be null.
    actor = owner->getMyAvata();
}

void AttackBehavior::start()
{
    if (retired) {
        return;
    }
    startBody(bodyAnimation);
}

void AttackBehavior::reciverAniFrame(void*, void*)
{
    if (retired) {
        return;
    }
    // finish clears launched but leaves started set, so later frames of the same swing cannot fire
    // again.
    if (actorAnimationPastFrame1() && !launched && !started) {
        launchProjectile();
        launched = true;
        started = true;
    }
    if (actorAnimationEnded()) {
        requestIdle();
    }
}

void AttackBehavior::launchProjectile()
{
    if (projectile == nullptr) {
        return;
    }
    projectile->frameInit();
    const gfx::Point at = actor->getPosition();
    projectile->setPosition(at.x, at.y + static_cast<float>(actorHeight() / 2));
    addToActorParent(projectile);
    projectile->setFlipX(direction.x < 0);
}

bool AttackBehavior::updateBehavior(float dt)
{
    if (retired || !launched) {
        return false;
    }
    // Without a projectile there is no flight to wait for, so the first update after the launch
    // counts as arrival.
    if (projectile == nullptr) {
        return true;
    }
    moveProjectile(dt);
    projectile->update(dt);
    const bool arrived = projectileArrived();
    if (arrived && removeOnArrival) {
        removeFromParent(projectile);
    }
    return arrived;
}

void AttackBehavior::moveProjectile(float dt)
{
    gfx::Point at = projectile->getPosition();
    // With direction.x at -1 and dt at 0.02 the projectile moves 14 points to the left.
    at.x += dt * direction.x * kSpeed;
    projectile->setPosition(at);
}

bool AttackBehavior::projectileArrived() const
{
    const gfx::Point at = projectile->getPosition();
    const gfx::Point aim = target->getPosition();
    // Compared by side, not by equality, because a step can jump over the target: flying right
    // from 295 to 309 passes an aim at 300.
    const bool passed = direction.x >= 0 ? at.x >= aim.x : at.x <= aim.x;
    return passed || aim.y >= at.y;
}

int AttackBehavior::finish()
{
    if (retired) {
        return 1;
    }
    if (launched) {
        effectAction();
        // Cleared so that a second finish shows no second outcome.
        launched = false;
        removeFromParent(projectile);
    }
    return 1;
}

void AttackBehavior::effectAction()
{
    // The effects are used again from shot to shot and end at twice their size; without the reset
    // to 1 the next ScaleTo to 2 would show no growth.
    for (AnimationEntity* effect : {hitEffect, blockedEffect}) {
        if (effect != nullptr) {
            effect->stopAllActions();
            effect->setScale(1.0f);
        }
    }
    if (owner->isLands()) {
        requestDemageSound();
        showOutcome(hitEffect);
    } else {
        showOutcome(blockedEffect);
    }
}

void AttackBehavior::showOutcome(AnimationEntity* effect)
{
    if (effect == nullptr) {
        // Nothing to show: the outcome is over at once.
        done = true;
        runEffectCaller();
        return;
    }
    effect->frameInit();
    // The effect appears where the shot ended, or on the target itself when there was no
    // projectile.
    effect->setPosition(projectile != nullptr ? projectile->getPosition() : target->getPosition());
    addToActorParent(effect);
    effect->runAction(gfx::Sequence::create(
        {gfx::ScaleTo::create(kEffectTime, 2.0f), gfx::CallFunc::create(this, &Behavior::effectActionReciver)}));
}

void AttackBehavior::takeEffectsAway()
{
    for (AnimationEntity* effect : {projectile, hitEffect, blockedEffect}) {
        takeAway(effect);
    }
}

void AttackBehavior::reverse(AvataEntity* newTarget, BehaviorOwner* newOwner)
{
    Behavior::reverse(newTarget, newOwner);
    if (projectile != nullptr) {
        projectile->setFlipX(direction.x < 0);
        addToActorParent(projectile);
    }
}

} // namespace qv
