#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Resources/Texture.h"

#include <string>

namespace gfx {

// A picture: a rectangle of a texture (the whole of it by default) drawn at the node's colour
// and opacity, optionally mirrored and blended additively. Its content size is the size of the
// rectangle. It holds a reference on its texture.
class Sprite : public Node {
public:
    // The picture `file` from the texture cache (found through the search paths); null when
    // it cannot be found or decoded (the cache logs why) or no services are installed.
    static Sprite* create(const std::string& file);
    // A sprite showing nothing until it gets a texture.
    static Sprite* create();
    static Sprite* createWithTexture(Texture* texture);
    // `rect` in points, origin at the picture's top left.
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    // Shows the whole of `texture`; null clears the picture (the sprite draws nothing).
    virtual void setTexture(Texture* texture);
    Texture* getTexture() const { return mTexture.get(); }
    // The part of the texture shown, in points from its top left; also the content size. An
    // empty rectangle shows nothing (a gauge at zero).
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return mTextureRect; }

    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    bool isFlipX() const { return mFlipX; }
    bool isFlipY() const { return mFlipY; }

    void setBlendMode(BlendMode mode) { mBlendMode = mode; }
    BlendMode getBlendMode() const { return mBlendMode; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Sprite();

private:
    RefPtr<Texture> mTexture;
    Rect mTextureRect;
    bool mFlipX = false;
    bool mFlipY = false;
    BlendMode mBlendMode = BlendMode::Alpha;
};

} // namespace gfx
