/*
 * Holds a decoded picture together with the list of copies renderers have made of it. addUpload()
 * and forgetUpload() edit that list, findUpload() searches it, and the destructor destroys the
 * copies still listed.
 */
#include "Engine/Resources/Texture.h"

#include "Engine/Render/SdlRenderer.h"
#include "Engine/Resources/Image.h"

#include <algorithm>

namespace gfx {

RefPtr<Texture> Texture::create(std::unique_ptr<Image> image, float contentScale)
{
    return RefPtr<Texture>::adopt(new Texture(std::move(image), contentScale));
}

// mImage is declared before the sizes, so it is filled when they are read through it; `image` is
// empty by then. A scale of 0 or less becomes 1, which keeps later divisions by it valid.
Texture::Texture(std::unique_ptr<Image> image, float contentScale)
    : mImage(std::move(image)),
      mPixelsWide(mImage->getWidth()),
      mPixelsHigh(mImage->getHeight()),
      mContentScale(contentScale > 0 ? contentScale : 1.0f)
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
    // At scale 2, a picture 256 pixels wide gives 2 / 256 per point, so x = 64 becomes 0.5.
    const float perPointX = mContentScale / float(mPixelsWide);
    const float perPointY = mContentScale / float(mPixelsHigh);
    return Rect(rect.origin.x * perPointX, rect.origin.y * perPointY, rect.size.width * perPointX,
                rect.size.height * perPointY);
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

// Drops only the record; the SDL_Texture is not destroyed here.
void Texture::forgetUpload(SdlRenderer* renderer)
{
    std::erase_if(mUploads, [renderer](const Upload& upload) { return upload.renderer == renderer; });
}

} // namespace gfx
