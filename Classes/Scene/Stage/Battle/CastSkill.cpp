/*
 * Runs a cast in one of two ways, chosen by the owner's isLands(). When it is true, the actor's
 * animation frames start the effect, updates drive it, and its end completes the behavior. When it
 * is false, no effect is played and the behavior is over at its first update after start().
 */
#include "Scene/Stage/Battle/CastSkill.h"

#include "Kernel/RegistryGfxCallFunctor.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Scene/Stage/Battle/BehaviorOwner.h"

namespace qv {

CastSkill::CastSkill(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* effect, AnimationEntity* hitEffect,
                     gfx::Point direction)
    : Behavior(target, owner, direction), effect(effect), hitEffect(hitEffect)
{
    initInfo();
    behaviorType = kTypeSkill;
}

void CastSkill::start()
{
    if (retired) {
        return;
    }
    startBody("magic");
    if (!owner->isLands()) {
        launched = true;
    }
}

void CastSkill::reciverAniFrame(void*, void*)
{
    if (retired) {
        return;
    }
    // The started flag keeps later frames of the same animation from casting again.
    if (owner->isLands() && !started && actorAnimationPastFrame1()) {
        started = true;
        launched = true;
        effectAction();
    }
    if (actorAnimationEnded()) {
        requestIdle();
    }
}

void CastSkill::effectAction()
{
    // Without an effect no end callback would ever come, so the cast completes on the spot, after
    // onCast() has done its work.
    if (effect == nullptr) {
        onCast();
        done = true;
        runEffectCaller();
        return;
    }
    effect->setPosition(effectPosition());
    effect->setFlipX(effectFlipped());
    effect->frameInit();
    effect->setOnce(true);
    effect->setLoopCallback(
        RegistryGfxCallFunctor::createFunctor(this, nullptr, nullptr, &CastSkill::reciverEffectEnd));
    addToActorParent(effect);
    onCast();
}

bool CastSkill::updateBehavior(float dt)
{
    if (retired || !launched) {
        return false;
    }
    if (!owner->isLands()) {
        return true;
    }
    if (effect != nullptr && !done) {
        effect->update(dt);
    }
    return done;
}

void CastSkill::reciverEffectEnd(void*, void*)
{
    if (retired || done) {
        return;
    }
    effect->setLoopCallback(nullptr);
    removeFromParent(effect);
    done = true;
    runEffectCaller();
}

int CastSkill::finish()
{
    // Before the launch nothing is completed, so the effect caller is not run; the return value is
    // 1 either way.
    if (!retired && launched) {
        done = true;
        runEffectCaller();
    }
    return 1;
}

} // namespace qv
