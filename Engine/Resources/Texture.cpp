#include "Engine/Resources/Texture.h"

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
    // The owners free their copies; each may unregister itself meanwhile, so the list is moved out first.
    const std::vector<TextureCopyOwner*> owners = std::move(mCopyOwners);
    for (TextureCopyOwner* owner : owners) {
        owner->releaseCopyOf(*this);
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

void Texture::addCopyOwner(TextureCopyOwner* owner)
{
    if (std::find(mCopyOwners.begin(), mCopyOwners.end(), owner) == mCopyOwners.end()) {
        mCopyOwners.push_back(owner);
    }
}

void Texture::removeCopyOwner(TextureCopyOwner* owner)
{
    std::erase(mCopyOwners, owner);
}

} // namespace gfx
