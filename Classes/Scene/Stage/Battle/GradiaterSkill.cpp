/*
 * Shows a shield over the actor during the guard animation and leaves the closing guard effect to
 * DefenceBehavior. start() picks one of three cases from isLands() and the opponent's action code;
 * updateBehavior() then animates the shield and reports done, not launched as the base class does.
 * The shield is taken down when the animation ends, when the guard effect's callback arrives, or
 * with the other effects in takeEffectsAway().
 */
#include "Scene/Stage/Battle/GradiaterSkill.h"

#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/BehaviorOwner.h"

namespace qv {

GradiaterSkill* GradiaterSkill::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* shield,
                                       AnimationEntity* guardEffect, gfx::Point direction)
{
    auto* behavior = new GradiaterSkill(target, owner, shield, guardEffect, direction);
    behavior->autorelease();
    return behavior;
}

GradiaterSkill::GradiaterSkill(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* shield,
                               AnimationEntity* guardEffect, gfx::Point direction)
    : DefenceBehavior(target, owner, guardEffect, direction, kTypeDefence), shield(shield)
{
}

void GradiaterSkill::start()
{
    if (retired) {
        return;
    }
    if (shield != nullptr) {
        shield->setFlipX(direction.x < 0);
        removeFromParent(shield);
    }
    const int otherCode = owner->getOtherActionCode();
    if (owner->isLands()) {
        launched = true;
        requestActionSound();
        // The shield was detached above, so showShield() adds it afresh at its new position.
        showShield();
    } else if (otherCode != 0 && otherCode != kTypeDefence) {
        // The opponent's attack or magic gets through, so no shield is raised. As launched is not
        // set here, finish() does nothing, and endWithoutEffect() runs when the body animation
        // ends.
        done = true;
    } else {
        // Meeting an idle or defending opponent still raises the shield, silently.
        launched = true;
        showShield();
    }
    requestBodyAnimation("defence");
}

void GradiaterSkill::showShield()
{
    if (shield == nullptr) {
        return;
    }
    const gfx::Point at = actor->getPosition();
    // Half the actor's height up: 60 for a height of 120, where the guard effect sits at 30.
    shield->setPosition(at.x, at.y + static_cast<float>(actorHeight() / 2));
    shield->frameInit();
    shield->setOnce(false);
    addToActorParent(shield);
}

bool GradiaterSkill::updateBehavior(float dt)
{
    if (retired) {
        return false;
    }
    if (launched && shield != nullptr) {
        shield->update(dt);
    }
    return done;
}

void GradiaterSkill::reciverAniFrame(void*, void*)
{
    if (retired || !actorAnimationEnded()) {
        return;
    }
    removeFromParent(shield);
    if (owner->isLands()) {
        requestIdle();
    } else {
        endWithoutEffect();
    }
}

void GradiaterSkill::takeEffectsAway()
{
    DefenceBehavior::takeEffectsAway();
    takeAway(shield);
}

void GradiaterSkill::effectActionReciver(gfx::Node* node)
{
    // The shield goes before the base class handles the callback, so it does not outlast the guard
    // effect's fade.
    removeFromParent(shield);
    DefenceBehavior::effectActionReciver(node);
}

} // namespace qv
