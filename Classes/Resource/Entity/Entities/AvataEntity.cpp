/*
 * Loads a character's named animations in one batch and shows one at a time. requestAnimation
 * describes them to the resource pool, reciverAnimation stores the answers in a map and starts the
 * idle, and setCurrentAnimation swaps the one that update, draw and the hit tests use. The current
 * pointer points into that map, so it is cleared before its entry is replaced or deleted. Colour,
 * flips, enter, exit and cleanup are forwarded to every stored animation.
 */
#include "Resource/Entity/Entities/AvataEntity.h"

#include "Data/Records/AvataDataInfoCopy.h"
#include "Data/Pool/InternalDataPool.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Actions/Sequence.h"
#include "Kernel/MessageCast.h"
#include "Kernel/MessageRequest.h"
#include "Resource/Entity/Entities/EntityInfo.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_AnimationEntityLoaderContain.h"

#include <cstdlib>

namespace qv {

namespace {

constexpr float kBreathSeconds = 0.5f;
constexpr float kBreathHeight = 0.95f;
constexpr int kBreathDelaySteps = 20;      // the start delay: 0 to 19 hundredths of a second
constexpr float kBreathDelayStep = 0.01f;

} // namespace

AvataEntity* AvataEntity::create(AvataDataInfoCopy* data)
{
    auto* entity = new AvataEntity(data);
    entity->autorelease();
    return entity;
}

AvataEntity::AvataEntity(AvataDataInfoCopy* data) : Entity(kEntityTypeAvata), data(data)
{
    initAvataEntity();
}

AvataEntity::~AvataEntity()
{
    destroyAvataEntity();
}

void AvataEntity::destroyAvataEntity()
{
    // Cleared first, as the animation it points to is let go with the map below.
    current = nullptr;
    readyCallback.reset();
    animations.allDeleteData();
}

std::string AvataEntity::resourceNameOf(const std::string& animation) const
{
    // For a character named "hero", "idle" becomes "hero/idle"; reciverAnimation cuts the same
    // prefix off again.
    return data->name + "/" + animation;
}

void AvataEntity::requestAnimation()
{
    // Without character data nothing is requested, so this call leads to no answer and no ready
    // callback.
    if (data == nullptr) {
        return;
    }
    auto* batch = new SI_AnimationEntityLoaderContain(getRegisterID());
    for (const auto& [name, animation] : data->animations) {
        auto* source = new AnimationEntityInfoSource();
        source->name = resourceNameOf(name);
        // Each frame of the character data becomes a frame holding a single picture, shown for
        // that frame's own time.
        for (const FrameDataInfo* frameData : animation->frames) {
            auto* frame = new EntityFrameInfo();
            frame->duration = frameData->time;
            auto* picture = new EntityInfo();
            picture->resourceName = frameData->file;
            picture->anchorX = 0.5f;   // standing on the bottom centre
            picture->anchorY = 0.0f;
            frame->insertData(picture);
            source->frames.insertData(frame);
        }
        batch->addEntityInfo(source);
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kAnimationEntityObserve},
                &AvataEntity::reciverAnimation);
}

void AvataEntity::reciverAnimation(void*, void* message)
{
    auto* batch = messageCast<SI_AnimationEntityLoaderContain>(message);
    for (const auto& [key, source] : batch->sources) {
        Entity* entity = batch->takeResult(key);
        // A missing result or one of another type is skipped and the rest are kept, so a name can
        // be absent from the map. The type check is what allows the static_cast below.
        if (entity == nullptr || entity->getEntityType() != kEntityTypeAnimation) {
            continue;
        }
        auto* animation = static_cast<AnimationEntity*>(entity);
        // The map keeps the animation beyond this call, so a reference is taken for it.
        animation->addReference();
        // Hidden animations hold their actions until they show again.
        animation->setPausedWhileHidden(true);
        animation->setVisible(false);
        // The character may have been tinted or faded before the answer came, so a new animation
        // takes over its present values.
        animation->setColor(getColor());
        animation->setOpacity(getOpacity());
        // If the character is already running, its onEnter has passed without these animations, so
        // they get the call here; otherwise they get it when the character enters.
        if (isRunning()) {
            animation->onEnter();
        }
        // With "hero/idle" this skips 4 + 1 characters and leaves "idle".
        const std::string name = source->name.substr(data->name.size() + 1);
        // An animation about to be replaced under the same name must not stay current.
        if (current != nullptr && animations.getData(name) == current) {
            current = nullptr;
        }
        animations.insertData(name, animation);
    }
    loaded = true;
    // Moving the callback out first makes it run once and lets it install another. It already sees
    // isLoaded as true, and an animation it chooses gives way to the idle set below.
    if (std::unique_ptr<RegistryExcute> ready = std::move(readyCallback)) {
        ready->registryExcute();
    }
    setCurrentAnimation(kIdle, nullptr);
}

float AvataEntity::breathDelay()
{
    // A draw of 47 leaves the remainder 7, so the delay is 0.07 s.
    return static_cast<float>(InternalDataPool::drawRandom() % kBreathDelaySteps) * kBreathDelayStep;
}

void AvataEntity::breathe(AnimationEntity* animation)
{
    const float delay = breathDelay();
    const gfx::RefPtr<gfx::FiniteTimeAction> breath(gfx::Sequence::create(
        {gfx::ScaleTo::create(kBreathSeconds, 1.0f, kBreathHeight), gfx::ScaleTo::create(kBreathSeconds, 1.0f, 1.0f)}));
    // The node the actions run on is kept alive by them, so the call finds it; the breath is kept
    // by the call until it starts.
    animation->runGfxAction(gfx::Sequence::create({gfx::DelayTime::create(delay), gfx::CallFunc::create([animation, breath] {
        // The repeat starts here, after the delay, so that only the first breath waits; a delay
        // inside the repeated part would return with every cycle.
        animation->runAction(gfx::RepeatForever::create(breath.get()));
    })}));
}

void AvataEntity::setCurrentAnimation(const std::string& name, RegistryExcute* callback)
{
    // Owned from the start, so the callback is freed when the character has no such animation.
    std::unique_ptr<RegistryExcute> given(callback);
    // Naming the animation that is already current restarts it: it is reset here and found again
    // below.
    if (current != nullptr) {
        current->setVisible(false);
        current->allStopGfxAction();
        current->setLoopCallback(nullptr);
        current->frameInit();
        // Stopping a breath midway can leave the height anywhere between 0.95 and 1, so the full
        // scale is restored.
        current->gfx::Node::setScale(1.0f, 1.0f);
    }
    current = animations.getData(name);
    if (current == nullptr) {
        return;
    }
    current->setVisible(true);
    // An idle drawn frame by frame is a breath, repeated for as long as the character stands;
    // every other animation plays once and holds its last frame, which the battle waits for.
    const bool drawnBreath = name == kIdle && current->getTimeLineCount() > 1;
    // Set on each change, because frameInit cleared the flag when the animation was last put away.
    current->setOnce(!drawnBreath);
    if (given != nullptr) {
        current->setFrameCallback(given.release());
    }
    // The frame callback is already in place, so it can run during the update below if the offset
    // exceeds the first frame's duration.
    if (drawnBreath) {
        // Started a moment into the breath, as a squashed one starts after a moment: two
        // fighters that stand idle together do not breathe in step.
        current->update(breathDelay());
    } else if (current->getTimeLineCount() <= 1) {
        // Decided by the frame count alone: whatever its name, an animation of at most one frame
        // gets the squash.
        breathe(current);
    }
}

void AvataEntity::update(float dt)
{
    if (current != nullptr) {
        current->update(dt);
    }
}

void AvataEntity::draw(gfx::Renderer& renderer, const gfx::AffineTransform& transform)
{
    if (current != nullptr) {
        current->visit(renderer, transform);
    }
}

void AvataEntity::returnTexture()
{
    for (auto& [name, animation] : animations) {
        animation->returnTexture();
    }
}

gfx::AffineTransform AvataEntity::animationsToParent(const gfx::AffineTransform& parentTransform) const
{
    return parentTransform.concat(getNodeToParentTransform());
}

CollisionQuad AvataEntity::getDrawQuad(const gfx::AffineTransform& parentTransform) const
{
    // Until an animation is current, the extent is that of the entity's own content size, while
    // collisionPoint reports no hit.
    return current != nullptr ? current->getDrawQuad(animationsToParent(parentTransform)) : Entity::getDrawQuad(parentTransform);
}

CollisionArea AvataEntity::getDrawArea(const gfx::AffineTransform& parentTransform) const
{
    return getDrawQuad(parentTransform).getBoundingArea();
}

bool AvataEntity::collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform)
{
    return current != nullptr && current->collisionPoint(x, y, animationsToParent(parentTransform));
}

template <typename Apply>
void AvataEntity::forEachAnimation(Apply apply)
{
    for (auto& [name, animation] : animations) {
        apply(animation);
    }
}

void AvataEntity::setColor(const gfx::Color3B& color)
{
    // The base keeps the colour, which reciverAnimation reads for animations that arrive later.
    Entity::setColor(color);
    forEachAnimation([&](AnimationEntity* animation) { animation->setColor(color); });
}

void AvataEntity::setOpacity(std::uint8_t opacity)
{
    Entity::setOpacity(opacity);
    forEachAnimation([&](AnimationEntity* animation) { animation->setOpacity(opacity); });
}

void AvataEntity::setFlipX(bool flip)
{
    forEachAnimation([&](AnimationEntity* animation) { animation->setFlipX(flip); });
}

void AvataEntity::setFlipY(bool flip)
{
    forEachAnimation([&](AnimationEntity* animation) { animation->setFlipY(flip); });
}

void AvataEntity::onEnter()
{
    Entity::onEnter();
    forEachAnimation([](AnimationEntity* animation) { animation->onEnter(); });
}

void AvataEntity::onExit()
{
    // The animations leave before the character, the reverse of onEnter.
    forEachAnimation([](AnimationEntity* animation) { animation->onExit(); });
    Entity::onExit();
}

void AvataEntity::cleanup()
{
    forEachAnimation([](AnimationEntity* animation) { animation->cleanup(); });
    Entity::cleanup();
}

} // namespace qv
