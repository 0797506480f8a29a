#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"

#include <memory>
#include <vector>

namespace gfx {

class Image;
class Texture;

// Something that keeps its own copy of textures' pixels (a renderer's uploads). It registers
// itself on each texture it copies; the texture calls `releaseCopyOf` as it goes, and the owner
// unregisters itself from every texture it still holds a copy of when it goes first.
class TextureCopyOwner {
public:
    virtual void releaseCopyOf(Texture& texture) = 0;

protected:
    TextureCopyOwner() = default;
    ~TextureCopyOwner() = default;
};

// A picture nodes draw. It keeps its decoded pixels, so its sizes are known without any
// renderer (headless runs). It is a handle: each renderer that draws it makes, keeps and frees
// its own copy, and the texture only tells the renderers holding one when it goes.
// Shared by reference count: the texture cache holds one reference and every sprite or label
// that shows it holds another. Main thread only.
//
// Rectangles on a texture are in points with their origin at the picture's top left, y down,
// as in the image file. Points are pixels divided by the content scale the texture was made
// with (2 for the double-size art, 1 otherwise).
//
// A texture can also be one picture of an atlas page (a picture packed with others into one
// image at build time): it has the picture's own sizes and rectangles, but its pixels are the
// page's, so everything drawn from one page shares the page's one copy on the renderer and can go
// in one draw call. It holds the page.
class Texture : public Ref {
public:
    // A texture showing `image` (not null).
    static RefPtr<Texture> create(std::unique_ptr<Image> image, float contentScale);
    // The picture at `pixels` (a rectangle of whole pixels inside `page`, origin top left) of an
    // atlas page; null when the rectangle does not lie inside the page.
    static RefPtr<Texture> createRegion(RefPtr<Texture> page, int x, int y, int width, int height);

    int getPixelsWide() const { return mPixelsWide; }
    int getPixelsHigh() const { return mPixelsHigh; }
    Size getPixelSize() const { return Size(float(mPixelsWide), float(mPixelsHigh)); }
    float getContentScale() const { return mContentScale; }
    // The whole picture in points.
    Size getContentSize() const { return getPixelSize() * (1.0f / mContentScale); }

    // `rect` (points, origin top left) as texture coordinates 0..1.
    Rect texCoordsOf(const Rect& rect) const;

    // The texture whose pixels are drawn: the atlas page of a picture on a page, else itself.
    const Texture& getSource() const { return mPage != nullptr ? *mPage : *this; }
    Texture& getSource() { return mPage != nullptr ? *mPage : *this; }
    bool isRegion() const { return mPage != nullptr; }
    // The pixels of the source (the whole page, for a picture on a page).
    const Image& getImage() const { return *getSource().mImage; }

    // `owner` has made a copy of this texture's pixels and hears when the texture goes.
    void addCopyOwner(TextureCopyOwner* owner);
    // `owner` has freed its copy (or is going) and no longer hears of this texture.
    void removeCopyOwner(TextureCopyOwner* owner);

private:
    Texture(std::unique_ptr<Image> image, float contentScale);
    Texture(RefPtr<Texture> page, int x, int y, int width, int height);
    ~Texture() override;

    std::unique_ptr<Image> mImage;   // null for a picture on a page
    RefPtr<Texture> mPage;           // the atlas page, for a picture on one
    int mPageX = 0;                  // the picture's top left corner on the page, in pixels
    int mPageY = 0;
    int mPixelsWide;
    int mPixelsHigh;
    float mContentScale;
    std::vector<TextureCopyOwner*> mCopyOwners; // each holds one copy of the pixels
};

} // namespace gfx
