#include "Engine/Resources/Texture.h"

#include "Engine/Render/SdlRenderer.h"
#include "Engine/Resources/Image.h"

#include <algorithm>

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

bool Texture::isOpaque() const
{
    if (!mOpaque.has_value()) {
        mOpaque = getImage().isOpaque(mPageX, mPageY, mPixelsWide, mPixelsHigh);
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
    std::erase_if(mUploads, [renderer](const Upload& upload) { return upload.renderer == renderer; });
}

} // namespace gfx
