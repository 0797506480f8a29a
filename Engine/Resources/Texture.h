#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"

#include <memory>
#include <optional>
#include <vector>

namespace gfx {

class Image;
class Texture;

// Something that keeps its own copy of textures' pixels (a renderer's uploads). It registers
// itself on each texture it copies; the texture calls `releaseCopyOf` as it goes, and the owner
// unregisters itself from every texture it still holds a copy of when it goes first, freeing
// each copy only after `removeCopyOwner` has returned (the texture may read it back then).
class TextureCopyOwner {
public:
    virtual void releaseCopyOf(Texture& texture) = 0;

    // Whether this owner's copies hold every pixel and can give them back. A texture copied by
    // such an owner gives up its decoded pixels, and asks the copy for them from then on.
    virtual bool givesPixelsBack() const = 0;
    // The pixels of this owner's copy of `texture`; null (logged) if they cannot be read. Asked
    // only of an owner that gives pixels back.
    virtual std::unique_ptr<Image> readBackCopyOf(const Texture& texture) const = 0;
    // Whether every pixel of the rectangle (whole pixels inside the picture, origin top left)
    // of this owner's copy of `texture` is fully opaque; false if the copy cannot be read.
    virtual bool isCopyOpaque(const Texture& texture, int x, int y, int width, int height) const = 0;

protected:
    TextureCopyOwner() = default;
    ~TextureCopyOwner() = default;
};

// A picture nodes draw. Its sizes are known without any renderer (headless runs). It is a
// handle: each renderer that draws it makes, keeps and frees its own copy, and the texture only
// tells the renderers holding one when it goes. It keeps its decoded pixels until an owner whose
// copy can give them back has made one (the software renderer), so a picture is not held
// twice; asked for them again, it reads them back from that copy.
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

    // `rect` (points, origin top left) as texture coordinates 0..1 (of the page, for a picture on
    // one), each edge the least coordinate that multiplied by the source's pixel size comes back
    // to the edge's pixel or above, and origin plus size the far edge: a renderer truncating back
    // to whole pixels draws exactly the rectangle's pixels.
    Rect texCoordsOf(const Rect& rect) const;

    // The texture whose pixels are drawn: the atlas page of a picture on a page, else itself.
    const Texture& getSource() const { return mPage != nullptr ? *mPage : *this; }
    Texture& getSource() { return mPage != nullptr ? *mPage : *this; }
    bool isRegion() const { return mPage != nullptr; }
    // The pixels of the source (the whole page, for a picture on a page); read back from an
    // owner's copy if the texture gave them up, and kept.
    const Image& getImage() const;
    // Whether every pixel of the picture (its own rectangle, for a picture on a page) is fully
    // opaque, so that drawn at full opacity it hides what lies below and needs no blending.
    // Found on first asking and kept.
    bool isOpaque() const;

    // `owner` has made a copy of this texture's pixels and hears when the texture goes. If the
    // owner gives pixels back, the texture drops its decoded ones.
    void addCopyOwner(TextureCopyOwner* owner);
    // `owner` is about to free its copy (or is going) and no longer hears of this texture. If
    // the pixels are nowhere else, the texture first takes them back from that copy.
    void removeCopyOwner(TextureCopyOwner* owner);

private:
    Texture(std::unique_ptr<Image> image, float contentScale);
    Texture(RefPtr<Texture> page, int x, int y, int width, int height);
    ~Texture() override;

    // The pixels of `owner`'s copy; a transparent picture if they cannot be read, rather than
    // anything else.
    std::unique_ptr<Image> readBackFrom(const TextureCopyOwner& owner) const;
    const TextureCopyOwner* findOwnerGivingPixelsBack() const;

    mutable std::unique_ptr<Image> mImage; // null for a picture on a page, or given up to a copy
    RefPtr<Texture> mPage;           // the atlas page, for a picture on one
    int mPageX = 0;                  // the picture's top left corner on the page, in pixels
    int mPageY = 0;
    int mPixelsWide;
    int mPixelsHigh;
    float mContentScale;
    mutable std::optional<bool> mOpaque;
    std::vector<TextureCopyOwner*> mCopyOwners; // each holds one copy of the pixels
};

} // namespace gfx
