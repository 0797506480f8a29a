#include "Engine/Resources/Texture.h"

#include "Engine/Render/SdlRenderer.h"
#include "Engine/Resources/Image.h"

#include <algorithm>

#include <SDL.h>

namespace gfx {

RefPtr<Texture> Texture::create(std::unique_ptr<Image> image, float contentScale)
{
    return RefPtr<Texture>::adopt(new Texture(std::move(image), contentScale));
}

Texture::Texture(std::unique_ptr<Image> image, float contentScale)
    : mImage(std::move(image)),
      mPixelsWide(mImage->getWidth()),
      mPixelsHigh(mImage->getHeight()),
      mContentScale(contentScale > 0 ? contentScale : 1.0f)
{
}

RefPtr<Texture> Texture::createRegion(RefPtr<Texture> page, int x, int y, int width, int height)
{
    if (page == nullptr || page->isRegion() || x < 0 || y < 0 || width <= 0 || height <= 0 ||
        x > page->mPixelsWide - width || y > page->mPixelsHigh - height) {
        return nullptr;
    }
    return RefPtr<Texture>::adopt(new Texture(std::move(page), x, y, width, height));
}

Texture::Texture(RefPtr<Texture> page, int x, int y, int width, int height)
    : mPage(std::move(page)), mPageX(x), mPageY(y), mPixelsWide(width), mPixelsHigh(height),
      mContentScale(mPage->mContentScale)
{
}

Texture::~Texture()
{
    for (const Upload& upload : mUploads) {
        upload.renderer->forgetTexture(this);
        SDL_DestroyTexture(upload.texture);
    }
}

Rect Texture::texCoordsOf(const Rect& rect) const
{
    const Texture& source = getSource();
    const float perPixelX = 1.0f / float(source.mPixelsWide);
    const float perPixelY = 1.0f / float(source.mPixelsHigh);
    return Rect((float(mPageX) + rect.origin.x * mContentScale) * perPixelX,
                (float(mPageY) + rect.origin.y * mContentScale) * perPixelY, rect.size.width * mContentScale * perPixelX,
                rect.size.height * mContentScale * perPixelY);
}

const Image& Texture::getImage() const
{
    const Texture& source = getSource();
    if (source.mImage == nullptr) {
        // Given up to a copy (releaseImage keeps at least one); a picture that cannot be read
        // back shows as transparent rather than as anything else.
        const Upload& upload = source.mUploads.front();
        source.mImage = upload.renderer->readBack(upload.texture);
        if (source.mImage == nullptr) {
            source.mImage = Image::filled(source.mPixelsWide, source.mPixelsHigh, 0);
        }
    }
    return *source.mImage;
}

bool Texture::isOpaque() const
{
    if (!mOpaque.has_value()) {
        const Texture& source = getSource();
        // Asked of the copy when the pixels went to it, rather than bringing the page back.
        mOpaque = source.mImage != nullptr
                      ? source.mImage->isOpaque(mPageX, mPageY, mPixelsWide, mPixelsHigh)
                      : source.mUploads.front().renderer->isOpaque(source.mUploads.front().texture, mPageX, mPageY,
                                                                   mPixelsWide, mPixelsHigh);
    }
    return *mOpaque;
}

SDL_Texture* Texture::findUpload(SdlRenderer* renderer) const
{
    const auto it = std::find_if(mUploads.begin(), mUploads.end(),
                                 [renderer](const Upload& upload) { return upload.renderer == renderer; });
    return it != mUploads.end() ? it->texture : nullptr;
}

void Texture::addUpload(SdlRenderer* renderer, SDL_Texture* texture)
{
    mUploads.push_back(Upload{renderer, texture});
}

void Texture::forgetUpload(SdlRenderer* renderer)
{
    const auto it = std::find_if(mUploads.begin(), mUploads.end(),
                                 [renderer](const Upload& upload) { return upload.renderer == renderer; });
    if (it == mUploads.end()) {
        return;
    }
    if (mImage == nullptr && mUploads.size() == 1) {
        mImage = renderer->readBack(it->texture);
        if (mImage == nullptr) {
            mImage = Image::filled(mPixelsWide, mPixelsHigh, 0);
        }
    }
    // Freed now rather than with the renderer, so pixels taken back never stand beside their copy.
    SDL_DestroyTexture(it->texture);
    mUploads.erase(it);
}

void Texture::releaseImage()
{
    if (!isRegion() && !mUploads.empty()) {
        mImage.reset();
    }
}

} // namespace gfx
