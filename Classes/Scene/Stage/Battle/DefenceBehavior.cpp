/*
 * Plays the guard animation and, for a defence that holds, fades a guard effect in between the two
 * fighters. The launched flag carries the state: updateBehavior() reports true once it is set, and
 * finish() does its work only then. A defence that holds sets it when the animation ends, one that
 * does not already in start(). The first closes with the fade's callback, the second with
 * endWithoutEffect().
 */
#include "Scene/Stage/Battle/DefenceBehavior.h"

#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/Sequence.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/BehaviorOwner.h"

namespace qv {

DefenceBehavior* DefenceBehavior::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* guardEffect,
                                         gfx::Point direction)
{
    auto* behavior = new DefenceBehavior(target, owner, guardEffect, direction, kTypeDefence);
    behavior->autorelease();
    return behavior;
}

DefenceBehavior::DefenceBehavior(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* guardEffect,
                                 gfx::Point direction, int type)
    : Behavior(target, owner, direction), guardEffect(guardEffect)
{
    initInfo();
    behaviorType = type;
}

void DefenceBehavior::start()
{
    if (retired) {
        return;
    }
    startBody("defence");
    if (!owner->isLands()) {
        launched = true;
    }
}

bool DefenceBehavior::updateBehavior(float)
{
    return !retired && launched;
}

void DefenceBehavior::reciverAniFrame(void*, void*)
{
    if (retired || !actorAnimationEnded()) {
        return;
    }
    if (owner->isLands()) {
        launched = true;
        requestIdle();
    } else {
        endWithoutEffect();
    }
}

int DefenceBehavior::finish()
{
    if (!retired && launched) {
        finishGuard();
    }
    return 1;
}

void DefenceBehavior::finishGuard()
{
    if (owner->isLands()) {
        effectAction();
    } else {
        endWithoutEffect();
    }
}

void DefenceBehavior::endWithoutEffect()
{
    done = true;
    runEffectCaller();
}

// The sound is requested before the null check, so a guard without an effect node is still heard.
// That case must go through endWithoutEffect(), as there is no fade whose callback could end it.
void DefenceBehavior::effectAction()
{
    requestDemageSound();
    if (guardEffect == nullptr) {
        endWithoutEffect();
        return;
    }
    // The node is borrowed and can be shown again, so old actions are stopped and the fade starts
    // from opacity 0.
    guardEffect->stopAllActions();
    guardEffect->setOpacity(0);
    guardEffect->frameInit();
    const gfx::Point from = actor->getPosition();
    // Halfway between the fighters: actor x 100 and target x 300 give 200. A height of 120 lifts
    // the effect by 30.
    const float midX = (from.x + target->getPosition().x) / 2.0f;
    guardEffect->setPosition(midX, from.y + static_cast<float>(actorHeight() / 4));
    guardEffect->setFlipX(direction.x > 0);
    addToActorParent(guardEffect);
    guardEffect->runAction(gfx::Sequence::create(
        {gfx::FadeIn::create(kFadeTime), gfx::CallFunc::create(this, &Behavior::effectActionReciver)}));
}

} // namespace qv
