/*
 * Plays a group of frame animations as one entity. They sit in the entity's own list and are not
 * added as engine children here, so enter, exit, clean-up, colour and opacity are forwarded by
 * hand. Update, drawing and extents go through forEachPlaying, which honours currentAnimation; the
 * other forwarded calls reach the whole list, so an animation that is not chosen keeps the right
 * look and running state for when it is.
 */
#include "Resource/Entity/Gap/GapEntity.h"

namespace qv {

GapEntity* GapEntity::create()
{
    auto* entity = new GapEntity();
    entity->autorelease();
    return entity;
}

GapEntity::GapEntity() : Entity(kEntityTypeGap)
{
    initGapEntity();
}

GapEntity::~GapEntity()
{
    destroyGapEntity();
}

void GapEntity::destroyGapEntity()
{
    animations.allDeleteData();
    gapInfo.reset();
}

void GapEntity::addAnimation(AnimationEntity* animation)
{
    if (animation == nullptr) {
        return;
    }
    animation->addReference();
    // A late arrival catches up here with the colour and opacity set earlier and, if the entity
    // already runs, with the onEnter it missed.
    animation->setColor(getColor());
    animation->setOpacity(getOpacity());
    if (isRunning()) {
        animation->onEnter();
    }
    animations.insertData(animation);
}

void GapEntity::frameInit()
{
    forEachAnimation([](AnimationEntity* animation) { animation->frameInit(); });
}

template <typename Apply>
void GapEntity::forEachPlaying(Apply apply) const
{
    if (currentAnimation != kAllAnimations) {
        // When getData yields null, nothing plays; there is no fallback to the whole list.
        if (AnimationEntity* animation = animations.getData(currentAnimation)) {
            apply(animation);
        }
        return;
    }
    for (AnimationEntity* animation : animations) {
        apply(animation);
    }
}

template <typename Apply>
void GapEntity::forEachAnimation(Apply apply)
{
    for (AnimationEntity* animation : animations) {
        apply(animation);
    }
}

void GapEntity::update(float dt)
{
    forEachPlaying([dt](AnimationEntity* animation) { animation->update(dt); });
    Entity::update(dt);
}

void GapEntity::draw(gfx::Renderer& renderer, const gfx::AffineTransform& transform)
{
    forEachPlaying([&](AnimationEntity* animation) { animation->visit(renderer, transform); });
}

void GapEntity::returnTexture()
{
    forEachAnimation([](AnimationEntity* animation) { animation->returnTexture(); });
}

CollisionQuad GapEntity::getDrawQuad(const gfx::AffineTransform& parentTransform) const
{
    // The entity's own transform is folded in once, so each animation's quad comes out in the
    // space parentTransform maps to.
    const gfx::AffineTransform toParent = parentTransform.concat(getNodeToParentTransform());
    bool first = true;
    CollisionQuad united;
    forEachPlaying([&](const AnimationEntity* animation) {
        const CollisionQuad quad = animation->getDrawQuad(toParent);
        // The first quad is copied, not merged, which keeps the default quad out of the union. If
        // the flag is still set at the end, nothing played and the base class's extent is
        // returned.
        if (first) {
            united = quad;
            first = false;
            return;
        }
        CollisionQuad both;
        united.outCompareQuad(quad, both);
        united = both;
    });
    return first ? Entity::getDrawQuad(parentTransform) : united;
}

CollisionArea GapEntity::getDrawArea(const gfx::AffineTransform& parentTransform) const
{
    return getDrawQuad(parentTransform).getBoundingArea();
}

void GapEntity::setColor(const gfx::Color3B& color)
{
    Entity::setColor(color);
    forEachAnimation([&](AnimationEntity* animation) { animation->setColor(color); });
}

void GapEntity::setOpacity(std::uint8_t opacity)
{
    Entity::setOpacity(opacity);
    forEachAnimation([&](AnimationEntity* animation) { animation->setOpacity(opacity); });
}

void GapEntity::onEnter()
{
    Entity::onEnter();
    forEachAnimation([](AnimationEntity* animation) { animation->onEnter(); });
}

void GapEntity::onExit()
{
    // Reverse of onEnter: the animations leave before the entity does.
    forEachAnimation([](AnimationEntity* animation) { animation->onExit(); });
    Entity::onExit();
}

void GapEntity::cleanup()
{
    forEachAnimation([](AnimationEntity* animation) { animation->cleanup(); });
    Entity::cleanup();
}

} // namespace qv
