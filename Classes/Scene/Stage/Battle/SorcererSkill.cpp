/*
 * Plays a skill in two steps driven by callbacks: the end of the body animation raises the mirror,
 * and the end of the mirror's play finishes the skill. In between, updateBehavior() advances the
 * mirror and reports `done`. Once retired, the behavior ignores late callbacks.
 */
#include "Scene/Stage/Battle/SorcererSkill.h"

#include "Kernel/RegistryGfxCallFunctor.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/BehaviorOwner.h"

namespace qv {

SorcererSkill* SorcererSkill::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* mirror,
                                     gfx::Point direction)
{
    auto* behavior = new SorcererSkill(target, owner, mirror, direction);
    behavior->autorelease();
    return behavior;
}

SorcererSkill::SorcererSkill(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* mirror, gfx::Point direction)
    : Behavior(target, owner, direction), mirror(mirror)
{
    initInfo();
    behaviorType = kTypeDefence;
}

void SorcererSkill::start()
{
    if (retired) {
        return;
    }
    // Cleared so that a behavior started again can raise its mirror again.
    started = false;
    if (owner->isLands()) {
        requestBodyAnimation("attack");
    } else {
        done = true;
    }
}

void SorcererSkill::reciverAniFrame(void*, void*)
{
    if (retired || !actorAnimationEnded()) {
        return;
    }
    // `started` lets only the first ended animation raise the mirror; later ones just return the
    // actor to idle.
    if (owner->isLands() && !started) {
        started = true;
        requestActionSound();
        launched = true;
        if (mirror != nullptr) {
            const gfx::Point at = actor->getPosition();
            // With the actor at x = 100, a direction of 1 puts the mirror at 130 and -1 at 70.
            mirror->setPosition(at.x + direction.x * kReach, at.y + static_cast<float>(actorHeight() / 2));
            mirror->setFlipX(!(direction.x > 0));
            mirror->frameInit();
            mirror->setOnce(true);
            mirror->setLoopCallback(
                RegistryGfxCallFunctor::createFunctor(this, nullptr, nullptr, &SorcererSkill::reciverEffect));
            addToActorParent(mirror);
        } else {
            // Without a mirror nothing would ever call reciverEffect(), so the skill ends here.
            end();
        }
    }
    requestIdle();
    if (!owner->isLands()) {
        done = true;
    }
}

bool SorcererSkill::updateBehavior(float dt)
{
    if (retired) {
        return false;
    }
    if (launched && mirror != nullptr && !done) {
        mirror->update(dt);
    }
    return done;
}

void SorcererSkill::reciverEffect(void*, void*)
{
    if (retired || done) {
        return;
    }
    requestDemageSound();
    // The mirror is borrowed, so it must not keep a callback into this behavior after the skill is
    // over.
    mirror->setLoopCallback(nullptr);
    removeFromParent(mirror);
    end();
}

void SorcererSkill::end()
{
    // Set before the callback runs, so a repeated reciverEffect() returns early.
    done = true;
    runEffectCaller();
}

int SorcererSkill::finish()
{
    // A skill that did not land never launched, but its owner still waits for the call back to
    // end its turn.
    if (!retired && !owner->isLands()) {
        end();
    }
    return 1;
}

} // namespace qv
