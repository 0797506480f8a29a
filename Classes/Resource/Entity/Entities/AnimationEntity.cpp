/*
 * Plays a list of frames by time. update adds up the seconds, steps to the next frame and runs the
 * callbacks, while drawing, extents and hit tests are passed to the frame that is current. The
 * entities inside the frames get their colour, flips and enter, exit and cleanup calls from
 * forEachFrameEntity.
 */
#include "Resource/Entity/Entities/AnimationEntity.h"

namespace qv {

AnimationEntity* AnimationEntity::create()
{
    auto* entity = new AnimationEntity();
    entity->autorelease();
    return entity;
}

AnimationEntity::AnimationEntity() : Entity(kEntityTypeAnimation)
{
    initAnimationEntity();
}

AnimationEntity::~AnimationEntity()
{
    destroyAnimationEntity();
}

void AnimationEntity::destroyAnimationEntity()
{
    loopEndCallback.reset();
    frameCallback.reset();
    frames.allDeleteData();
}

void AnimationEntity::frameInit()
{
    frameTime = 0;
    frameIndex = 0;
    loopCount = 0;
    // This clears the play-once flag too, so setOnce has to come after frameInit.
    once = false;
    finished = false;
}

void AnimationEntity::addTimeLine(TimeLine* frame)
{
    if (frame != nullptr) {
        frames.insertData(frame);
    }
}

void AnimationEntity::runCallback(std::unique_ptr<RegistryExcute>& slot)
{
    if (slot == nullptr) {
        return;
    }
    // Kept alive through the call, which may replace the callback or let the animation go.
    const gfx::RefPtr<gfx::Node> self(this);
    // The slot is emptied before the call, so a callback that installs a successor does not
    // destroy itself while it runs. A successor found in the slot afterwards stays; otherwise the
    // old callback goes back.
    std::unique_ptr<RegistryExcute> running = std::move(slot);
    running->registryExcute();
    if (slot == nullptr) {
        slot = std::move(running);
    }
}

void AnimationEntity::update(float dt)
{
    if (frames.empty() || finished) {
        return;
    }
    frameTime += dt;
    // The time must exceed the duration: with 0.5 and steps of 0.25, the sums 0.25 and 0.5 stay on
    // the frame and 0.75 leaves it. The surplus is dropped, and one update moves on by one frame
    // at most, however large dt is.
    if (frameTime > getCurrentTimeLine()->duration) {
        ++frameIndex;
        if (frameIndex >= getTimeLineCount()) {
            ++loopCount;
            frameIndex = 0;
            // With three frames the index reaches 3, wraps to 0 and is set back to 2, so the last
            // picture stays and later updates return at the top.
            if (once) {
                finished = true;
                frameIndex = getTimeLineCount() - 1;
            }
            // Loop count, index and finished flag are settled by now, so the callback can read
            // them. The frame callback follows in the same update.
            runCallback(loopEndCallback);
        }
        frameTime = 0;
        runCallback(frameCallback);
    }
    Entity::update(dt);
}

void AnimationEntity::draw(gfx::Renderer& renderer, const gfx::AffineTransform& transform)
{
    if (TimeLine* frame = getCurrentTimeLine()) {
        frame->draw(renderer, transform);
    }
}

void AnimationEntity::returnTexture()
{
    for (TimeLine* frame : frames) {
        frame->returnTexture();
    }
}

gfx::AffineTransform AnimationEntity::framesToParent(const gfx::AffineTransform& parentTransform) const
{
    return parentTransform.concat(getNodeToParentTransform());
}

CollisionQuad AnimationEntity::getDrawQuad(const gfx::AffineTransform& parentTransform) const
{
    const TimeLine* frame = getCurrentTimeLine();
    // Without a current frame the extent falls back to the node's own content size, whereas
    // collisionPoint then reports no hit.
    return frame != nullptr ? frame->getDrawQuad(framesToParent(parentTransform)) : Entity::getDrawQuad(parentTransform);
}

CollisionArea AnimationEntity::getDrawArea(const gfx::AffineTransform& parentTransform) const
{
    return getDrawQuad(parentTransform).getBoundingArea();
}

bool AnimationEntity::collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform)
{
    TimeLine* frame = getCurrentTimeLine();
    return frame != nullptr && frame->collisionPoint(x, y, framesToParent(parentTransform));
}

// Reaches the frames present at the time of the call; addTimeLine does not pass earlier settings
// on to a new frame.
template <typename Apply>
void AnimationEntity::forEachFrameEntity(Apply apply)
{
    for (TimeLine* frame : frames) {
        for (Entity* entity : *frame) {
            apply(entity);
        }
    }
}

void AnimationEntity::setColor(const gfx::Color3B& color)
{
    Entity::setColor(color);
    forEachFrameEntity([&](Entity* entity) { entity->setColor(color); });
}

void AnimationEntity::setOpacity(std::uint8_t opacity)
{
    Entity::setOpacity(opacity);
    forEachFrameEntity([&](Entity* entity) { entity->setOpacity(opacity); });
}

void AnimationEntity::setFlipX(bool flip)
{
    forEachFrameEntity([&](Entity* entity) { entity->setFlipX(flip); });
}

void AnimationEntity::setFlipY(bool flip)
{
    forEachFrameEntity([&](Entity* entity) { entity->setFlipY(flip); });
}

void AnimationEntity::setBlendFunc(gfx::BlendMode mode)
{
    forEachFrameEntity([&](Entity* entity) { entity->setBlendFunc(mode); });
}

void AnimationEntity::onEnter()
{
    Entity::onEnter();
    forEachFrameEntity([](Entity* entity) { entity->onEnter(); });
}

void AnimationEntity::onExit()
{
    // The reverse of onEnter: the frames' entities leave before the animation itself does.
    forEachFrameEntity([](Entity* entity) { entity->onExit(); });
    Entity::onExit();
}

void AnimationEntity::cleanup()
{
    forEachFrameEntity([](Entity* entity) { entity->cleanup(); });
    Entity::cleanup();
}

} // namespace qv
