#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"

#include <memory>
#include <vector>

struct SDL_Texture;

namespace gfx {

class Image;
class SdlRenderer;

// A picture nodes draw. It keeps its decoded pixels, so its sizes are known without any
// renderer (headless runs), and each renderer that draws it makes its own copy on first use.
// Shared by reference count: the texture cache holds one reference and every sprite or label
// that shows it holds another. Main thread only.
//
// Rectangles on a texture are in points with their origin at the picture's top left, y down,
// as in the image file. Points are pixels divided by the content scale the texture was made
// with (2 for the double-size art, 1 otherwise).
class Texture : public Ref {
public:
    // A texture showing `image` (not null).
    static RefPtr<Texture> create(std::unique_ptr<Image> image, float contentScale);

    int getPixelsWide() const { return mPixelsWide; }
    int getPixelsHigh() const { return mPixelsHigh; }
    Size getPixelSize() const { return Size(float(mPixelsWide), float(mPixelsHigh)); }
    float getContentScale() const { return mContentScale; }
    // The whole picture in points.
    Size getContentSize() const { return getPixelSize() * (1.0f / mContentScale); }

    // `rect` (points, origin top left) as texture coordinates 0..1.
    Rect texCoordsOf(const Rect& rect) const;

    const Image& getImage() const { return *mImage; }

private:
    friend class SdlRenderer;

    // A copy of the pixels made by one renderer; the renderer and the texture each drop their
    // side of the link when they go, whichever goes first.
    struct Upload {
        SdlRenderer* renderer;
        SDL_Texture* texture;
    };

    Texture(std::unique_ptr<Image> image, float contentScale);
    ~Texture() override;

    SDL_Texture* findUpload(SdlRenderer* renderer) const;
    void addUpload(SdlRenderer* renderer, SDL_Texture* texture);
    void forgetUpload(SdlRenderer* renderer);

    std::unique_ptr<Image> mImage;
    int mPixelsWide;
    int mPixelsHigh;
    float mContentScale;
    std::vector<Upload> mUploads;
};

} // namespace gfx
