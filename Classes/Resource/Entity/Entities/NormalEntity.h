#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Sprite.h"
#include "Resource/Entity/Entities/Entity.h"

namespace qv {

struct EntityInfo;
class TextureInfo;

// One sprite from one loaded texture (whole, or a rectangle of it). The sprite is the entity's
// engine child, at its origin; the entity has the sprite's size and anchor, and passes colour,
// opacity, flips and blend mode on to it. The entity holds one count of its texture record and
// gives it back once (returnTexture, or when it ends). Without a texture it shows nothing: a
// picture that could not be loaded leaves such an empty entity.
class NormalEntity : public Entity {
public:
    static NormalEntity* create();

    virtual void initNormalEntity() {}
    // Clears the sprite's picture, stops it, lets it go and gives the texture back.
    virtual void destroyNormalEntity();

    // Nothing for a null texture. Otherwise takes the record's count (the caller's), shows the
    // texture (whole, or `rect`, in points from its top left) and takes the sprite's size and
    // anchor; the entity is placed at (0, 0). A texture held before is given back.
    void createEntity(TextureInfo* texture);
    void createEntity(TextureInfo* texture, const gfx::Rect& rect);
    // Nothing if the description has no texture yet. Otherwise builds from it (its rectangle, or
    // the whole picture for the zero rectangle), then applies its flips, position, rotation and
    // anchor; the description's texture passes to the entity.
    void createEntity(EntityInfo* info);

    void returnTexture() override;
    bool hasPicture() const { return sprite != nullptr; }
    gfx::Sprite* getSprite() const { return sprite.get(); }
    TextureInfo* getTextureInfo() const { return textureInfo; }

    void setColor(const gfx::Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    void setBlendFunc(gfx::BlendMode mode) override;

protected:
    NormalEntity();
    ~NormalEntity() override;

private:
    void showTexture(TextureInfo* texture, const gfx::Rect* rect);

    gfx::RefPtr<gfx::Sprite> sprite;     // also the entity's engine child
    TextureInfo* textureInfo = nullptr;  // one count of the entity's own
    bool flipX = false;
    bool flipY = false;
    gfx::BlendMode blendMode = gfx::BlendMode::Alpha;
};

} // namespace qv
