/*
 * Draws part of a texture as a single tinted quad. Setting the texture resets the rectangle to the
 * whole picture, and setting the rectangle sets the content size, so a partial rectangle has to be
 * set after the texture or it is lost.
 */
#include "Engine/Nodes/Sprite.h"

#include "Engine/Nodes/NodeRuntime.h"
#include "Engine/Resources/TextureCache.h"

namespace gfx {

Sprite* Sprite::create(const std::string& file)
{
    TextureCache* textures = NodeRuntime::current().nodeTextures();
    Texture* texture = textures == nullptr ? nullptr : textures->addImage(file);
    return texture == nullptr ? nullptr : createWithTexture(texture);
}

Sprite* Sprite::create()
{
    auto* sprite = new Sprite();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect)
{
    Sprite* sprite = createWithTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite::Sprite()
{
    setAnchorPoint(Point(0.5f, 0.5f));
}

void Sprite::setTexture(Texture* texture)
{
    mTexture.reset(texture);
    // Going through the virtual setter lets a subclass that overrides setTextureRect see texture
    // changes as well.
    setTextureRect(texture == nullptr ? Rect() : Rect(Point(), texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect)
{
    mTextureRect = rect;
    setContentSize(rect.size);
}

void Sprite::setFlipX(bool flip)
{
    mFlipX = flip;
}

void Sprite::setFlipY(bool flip)
{
    mFlipY = flip;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (mTexture == nullptr || mTextureRect.size.width <= 0 || mTextureRect.size.height <= 0) {
        return;
    }
    // Uses the displayed values, so a cascading parent at opacity 0 also skips the quad.
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (color.a == 0) {
        return;
    }
    // The rectangle's origin only selects texels; the quad itself starts at the local origin. A 16
    // x 16 rectangle at (32, 0) still covers 0 to 16 locally.
    renderer.drawQuad(mTexture.get(),
                      Quad::make(transform, Rect(Point(), mTextureRect.size), mTexture->texCoordsOf(mTextureRect),
                                 color, mFlipX, mFlipY),
                      mBlendMode);
}

} // namespace gfx
