/*
 * Shows a loaded texture through one engine sprite and keeps track of the texture count the entity
 * holds. The createEntity overloads lead to showTexture, which swaps the held record, makes the
 * sprite on first use and copies the entity's look onto it. Colour, opacity, flips and blend mode
 * may be set before a sprite exists: the entity remembers them and showTexture applies them later.
 */
#include "Resource/Entity/Entities/NormalEntity.h"

#include "Resource/Entity/Entities/EntityInfo.h"
#include "Resource/Entity/Loading/TextureInfo.h"

#include <utility>

namespace qv {

NormalEntity* NormalEntity::create()
{
    auto* entity = new NormalEntity();
    entity->autorelease();
    return entity;
}

NormalEntity::NormalEntity() : Entity(kEntityTypeNormal)
{
    initNormalEntity();
}

NormalEntity::~NormalEntity()
{
    destroyNormalEntity();
}

void NormalEntity::destroyNormalEntity()
{
    if (sprite != nullptr) {
        // The sprite lets go of the picture before the record's count is returned. Both members
        // are null afterwards, so a second call, such as the destructor's after an explicit one,
        // finds nothing to undo.
        sprite->setTexture(nullptr);
        sprite->stopAllActions();
        removeChild(sprite.get(), true);
        sprite.reset();
    }
    returnTexture();
}

void NormalEntity::returnTexture()
{
    // The member is cleared before the record is called, so a repeated return cannot lower the
    // count twice.
    if (TextureInfo* held = std::exchange(textureInfo, nullptr)) {
        held->returnTexture();
    }
}

void NormalEntity::createEntity(TextureInfo* texture)
{
    showTexture(texture, nullptr);
}

void NormalEntity::createEntity(TextureInfo* texture, const gfx::Rect& rect)
{
    showTexture(texture, &rect);
}

void NormalEntity::showTexture(TextureInfo* texture, const gfx::Rect* rect)
{
    if (texture == nullptr || texture->getTexture() == nullptr) {
        return;
    }
    if (texture != textureInfo) {
        returnTexture();
        textureInfo = texture;
    } else {
        texture->returnTexture();  // the entity keeps the one count it already had
    }
    if (sprite == nullptr) {
        sprite.reset(gfx::Sprite::create());
        addChild(sprite.get());
    }
    sprite->setTexture(texture->getTexture());
    if (rect != nullptr) {
        sprite->setTextureRect(*rect);
    }
    sprite->setAnchorPoint(gfx::Point(0, 0));
    sprite->setPosition(gfx::Point(0, 0));
    sprite->setColor(getColor());
    sprite->setOpacity(getOpacity());
    sprite->setFlipX(flipX);
    sprite->setFlipY(flipY);
    sprite->setBlendMode(blendMode);
    setLocalPosition(0, 0);
    // The sprite's own anchor and scale (the centre, 1) become the entity's.
    setAnchorPoint(gfx::Point(0.5f, 0.5f));
    gfx::Node::setScale(1.0f, 1.0f);
    // Read last, since the texture and the rectangle set above decide the sprite's size.
    setContentSize(sprite->getContentSize());
}

void NormalEntity::createEntity(EntityInfo* info)
{
    if (info == nullptr || info->texture == nullptr) {
        return;
    }
    // Emptying the description makes a second build from it stop at the check above instead of
    // spending the same count twice.
    TextureInfo* texture = std::exchange(info->texture, nullptr);
    if (info->sourceRect == gfx::Rect()) {
        createEntity(texture);
    } else {
        createEntity(texture, info->sourceRect);
    }
    // Position and anchor must follow createEntity: showTexture resets them to (0, 0) and (0.5,
    // 0.5) and would overwrite the description's values.
    setFlipX(info->flipX);
    setFlipY(info->flipY);
    setLocalPosition(info->x, info->y);
    setLocalRotation(info->rotation);
    setAnchorPoint(gfx::Point(info->anchorX, info->anchorY));
}

void NormalEntity::setColor(const gfx::Color3B& color)
{
    Entity::setColor(color);
    if (sprite != nullptr) {
        sprite->setColor(color);
    }
}

void NormalEntity::setOpacity(std::uint8_t opacity)
{
    Entity::setOpacity(opacity);
    if (sprite != nullptr) {
        sprite->setOpacity(opacity);
    }
}

void NormalEntity::setFlipX(bool flip)
{
    flipX = flip;
    if (sprite != nullptr) {
        sprite->setFlipX(flip);
    }
}

void NormalEntity::setFlipY(bool flip)
{
    flipY = flip;
    if (sprite != nullptr) {
        sprite->setFlipY(flip);
    }
}

void NormalEntity::setBlendFunc(gfx::BlendMode mode)
{
    blendMode = mode;
    if (sprite != nullptr) {
        sprite->setBlendMode(mode);
    }
}

} // namespace qv
