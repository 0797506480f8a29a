/*
 * Supplies the steps that battle actions share: starting the actor's body animation, playing the
 * sounds, moving effects on and off the stage, and calling the owner back when the outcome effect
 * ends. The base start, updateBehavior and effectAction do nothing, so flight and effects come
 * from subclasses. Owner, target and actor are borrowed; the effect caller is owned and leaves its
 * member before it runs.
 */
#include "Scene/Stage/Battle/Behavior.h"

#include "Data/Messages/SI_SoundEffect.h"
#include "Data/Records/AvataDataInfoCopy.h"
#include "Engine/Base/RefPtr.h"
#include "Kernel/RegistryExcute.h"
#include "Kernel/RegistryGfxCallFunctor.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/BehaviorOwner.h"

#include <cstdlib>

namespace qv {

namespace {

// The first of each character's three action sounds; a character's sounds follow one another.
constexpr int kFirstActionSound = 20;
constexpr int kActionSoundsPerCharacter = 3;
constexpr int kCharacterCount = 10;

} // namespace

Behavior::Behavior(AvataEntity* target, BehaviorOwner* owner, gfx::Point direction)
    : owner(owner), target(target), actor(owner->getMyAvata()), direction(direction)
{
}

Behavior::~Behavior()
{
    destroyInfo();
}

void Behavior::initInfo()
{
    demage = 0.0f;
    launched = false;
    done = false;
    started = false;
    effectCaller.reset();
}

void Behavior::destroyInfo()
{
    effectCaller.reset();
}

bool Behavior::updateBehavior(float)
{
    return false;
}

void Behavior::start() {}

int Behavior::finish()
{
    return 1;
}

void Behavior::reciverAniFrame(void*, void*) {}

void Behavior::effectAction() {}

void Behavior::effectActionReciver(gfx::Node* node)
{
    if (retired) {
        return;
    }
    node->stopAllActions();
    removeFromParent(node);
    // Set before the caller runs, so code reached from it already sees the behavior as finished.
    done = true;
    runEffectCaller();
}

void Behavior::reverse(AvataEntity* newTarget, BehaviorOwner* newOwner)
{
    target = newTarget;
    owner = newOwner;
    actor = newOwner->getMyAvata();
    // Only x is mirrored: (1, 0) becomes (-1, 0).
    direction.x = -direction.x;
}

void Behavior::requestDemageSound()
{
    for (int id : demageSoundsOf(behaviorType)) {
        SI_SoundEffect::playSound(id, 0.0f, true);
    }
}

void Behavior::requestActionSound()
{
    if (!owner->isLands()) {
        return;
    }
    for (int id : actionSoundsOf(owner->getMyData().index, owner->getMyBlockType())) {
        SI_SoundEffect::playSound(id, 0.0f, true);
    }
}

std::vector<int> Behavior::demageSoundsOf(int type)
{
    // A skill (4) falls to the default and has no impact sound here.
    switch (type) {
    case kTypeAttack:
        return {17, 18, 19};
    case kTypeMagic:
        return {18, 19};
    case kTypeDefence:
        return {19};
    default:
        return {};
    }
}

std::vector<int> Behavior::actionSoundsOf(int characterIndex, int blockType)
{
    if (characterIndex < 0 || characterIndex >= kCharacterCount) {
        return {};
    }
    // A heavier action plays more of the character's three sounds, always ending on the last.
    int count = 0;
    switch (blockType) {
    case kTypeAttack:
        count = 3;
        break;
    case kTypeMagic:
        count = 2;
        break;
    case kTypeSkill:
        count = 1;
        break;
    default:
        return {};
    }
    // Character 2 has sounds 26 to 28: last = 20 + 3 * 2 + 2 = 28, and magic, with a count of 2,
    // plays 27 and 28.
    const int last = kFirstActionSound + kActionSoundsPerCharacter * characterIndex + 2;
    std::vector<int> ids;
    for (int id = last - count + 1; id <= last; ++id) {
        ids.push_back(id);
    }
    return ids;
}

void Behavior::setEffectCaller(RegistryExcute* caller)
{
    effectCaller.reset(caller);
}

void Behavior::runEffectCaller(bool keep)
{
    if (!effectCaller) {
        return;
    }
    // The caller may replace it (an Archer relaunch) or let this behavior go: take it out first.
    std::unique_ptr<RegistryExcute> running = std::move(effectCaller);
    // The members are read again after the call, so this reference must keep the object alive
    // until then.
    gfx::RefPtr<Behavior> alive(this);
    running->registryExcute();
    // A caller set during the run wins over the kept one; whichever is left in `running` is
    // deleted on return.
    if (keep && !effectCaller) {
        effectCaller = std::move(running);
    }
}

void Behavior::retire()
{
    // The flag goes first, so an effect ending while the stage is cleared is already ignored.
    retired = true;
    launched = false;
    effectCaller.reset();
    takeEffectsAway();
}

void Behavior::requestBodyAnimation(const char* name)
{
    // The owner takes the functor over; if the avatar isn't idle it is deleted, and this request
    // brings no frame callbacks.
    owner->setAnimation(name,
                        RegistryGfxCallFunctor::createFunctor(this, nullptr, nullptr, &Behavior::reciverAniFrame));
}

void Behavior::startBody(const char* name)
{
    requestBodyAnimation(name);
    started = false;
    requestActionSound();
}

void Behavior::requestIdle()
{
    owner->clearCurrentAnimationName();
    owner->setAnimation("idle", nullptr);
}

bool Behavior::actorAnimationEnded() const
{
    AnimationEntity* animation = actor->getCurrentAnimation();
    // With no current animation the body counts as ended, so a waiting behavior isn't held up;
    // actorAnimationPastFrame1 answers false in the same case.
    return animation == nullptr || animation->isFinished();
}

bool Behavior::actorAnimationPastFrame1() const
{
    AnimationEntity* animation = actor->getCurrentAnimation();
    return animation != nullptr && animation->getFrameIndex() > 1;
}

int Behavior::actorHeight() const
{
    const CollisionArea area = actor->getDrawArea();
    return std::abs(area.y2 - area.y1);
}

void Behavior::addToActorParent(gfx::Node* effect) const
{
    gfx::Node* parent = actor->getParent();
    if (effect == nullptr || parent == nullptr || effect->getParent() == parent) {
        return;
    }
    // Leaving the old parent may drop the last reference, so this one holds the effect until
    // addChild.
    gfx::RefPtr<gfx::Node> keep(effect);
    removeFromParent(effect);
    parent->addChild(effect);
}

void Behavior::takeAway(AnimationEntity* effect)
{
    if (effect != nullptr) {
        effect->stopAllActions();
        // Stopping the actions does not clear this callback, which could otherwise still report
        // from an effect already taken away.
        effect->setLoopCallback(nullptr);
        removeFromParent(effect);
    }
}

void Behavior::removeFromParent(gfx::Node* effect)
{
    if (effect != nullptr && effect->getParent() != nullptr) {
        effect->removeFromParent(false);
    }
}

} // namespace qv
