#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"

#include <memory>
#include <optional>
#include <vector>

struct SDL_Texture;

namespace gfx {

class Image;
class SdlRenderer;

// A picture nodes draw. Its sizes are known without any renderer (headless runs), and each
// renderer that draws it makes its own copy on first use. It keeps its decoded pixels until a
// renderer whose copy can give them back has made one (the software renderer), so a picture is
// not held twice; asked for them again, it reads them back from that copy.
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
    // The pixels of the source (the whole page, for a picture on a page); read back from a
    // renderer's copy if the texture gave them up.
    const Image& getImage() const;
    // Whether every pixel of the picture (its own rectangle, for a picture on a page) is fully
    // opaque, so that drawn at full opacity it hides what lies below and needs no blending.
    // Found on first asking and kept.
    bool isOpaque() const;

private:
    friend class SdlRenderer;

    // A copy of the pixels made by one renderer; the renderer and the texture each drop their
    // side of the link when they go, whichever goes first.
    struct Upload {
        SdlRenderer* renderer;
        SDL_Texture* texture;
    };

    Texture(std::unique_ptr<Image> image, float contentScale);
    Texture(RefPtr<Texture> page, int x, int y, int width, int height);
    ~Texture() override;

    SDL_Texture* findUpload(SdlRenderer* renderer) const;
    void addUpload(SdlRenderer* renderer, SDL_Texture* texture);
    // Drops the link to `renderer`'s copy, which is about to go; takes the pixels back from it
    // first if they are nowhere else.
    void forgetUpload(SdlRenderer* renderer);
    // Gives up the decoded pixels, now that a copy holds them.
    void releaseImage();

    mutable std::unique_ptr<Image> mImage;   // null for a picture on a page, or given up
    RefPtr<Texture> mPage;           // the atlas page, for a picture on one
    int mPageX = 0;                  // the picture's top left corner on the page, in pixels
    int mPageY = 0;
    int mPixelsWide;
    int mPixelsHigh;
    float mContentScale;
    mutable std::optional<bool> mOpaque;
    std::vector<Upload> mUploads;
};

} // namespace gfx
