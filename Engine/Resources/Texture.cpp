#include "Engine/Resources/Texture.h"

#include "Engine/Resources/Image.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

// The texture coordinate of the edge `pixel` pixels along a side of `extent` pixels: of the floats
// next to pixel / extent, the least whose product with the extent is not below `pixel`. Renderers
// that turn coordinates back into whole pixels by multiplying and truncating (SDL's software
// renderer does) then find the very edge; the nearest quotient can come back a hair under it, and
// the picture is drawn stretched from one row or column fewer, its edges moved across it.
float edgeCoordinate(float pixel, float extent)
{
    float coordinate = pixel / extent;
    while (coordinate * extent < pixel) {
        coordinate = std::nextafter(coordinate, HUGE_VALF);
    }
    return coordinate;
}

// The width that, added to `from` as a rectangle's far edge is found, reaches `to`.
float spanTo(float from, float to)
{
    float span = to - from;
    while (from + span < to) {
        span = std::nextafter(span, HUGE_VALF);
    }
    return span;
}

} // namespace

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
    const float wide = float(source.mPixelsWide);
    const float high = float(source.mPixelsHigh);
    const float left = edgeCoordinate(float(mPageX) + rect.origin.x * mContentScale, wide);
    const float right = edgeCoordinate(float(mPageX) + (rect.origin.x + rect.size.width) * mContentScale, wide);
    const float top = edgeCoordinate(float(mPageY) + rect.origin.y * mContentScale, high);
    const float bottom = edgeCoordinate(float(mPageY) + (rect.origin.y + rect.size.height) * mContentScale, high);
    return Rect(left, top, spanTo(left, right), spanTo(top, bottom));
}

const Image& Texture::getImage() const
{
    const Texture& source = getSource();
    if (source.mImage == nullptr) {
        // Given up only while an owner that gives pixels back holds a copy (removeCopyOwner).
        source.mImage = source.readBackFrom(*source.findOwnerGivingPixelsBack());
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
                      : source.findOwnerGivingPixelsBack()->isCopyOpaque(source, mPageX, mPageY, mPixelsWide,
                                                                         mPixelsHigh);
    }
    return *mOpaque;
}

void Texture::addCopyOwner(TextureCopyOwner* owner)
{
    if (std::find(mCopyOwners.begin(), mCopyOwners.end(), owner) != mCopyOwners.end()) {
        return;
    }
    mCopyOwners.push_back(owner);
    if (owner->givesPixelsBack() && !isRegion()) {
        mImage.reset();
    }
}

void Texture::removeCopyOwner(TextureCopyOwner* owner)
{
    const auto it = std::find(mCopyOwners.begin(), mCopyOwners.end(), owner);
    if (it == mCopyOwners.end()) {
        return;
    }
    mCopyOwners.erase(it);
    if (mImage == nullptr && !isRegion() && findOwnerGivingPixelsBack() == nullptr) {
        mImage = readBackFrom(*owner);
    }
}

std::unique_ptr<Image> Texture::readBackFrom(const TextureCopyOwner& owner) const
{
    std::unique_ptr<Image> pixels = owner.readBackCopyOf(*this);
    return pixels != nullptr ? std::move(pixels) : Image::filled(mPixelsWide, mPixelsHigh, 0);
}

const TextureCopyOwner* Texture::findOwnerGivingPixelsBack() const
{
    const auto it = std::find_if(mCopyOwners.begin(), mCopyOwners.end(),
                                 [](const TextureCopyOwner* owner) { return owner->givesPixelsBack(); });
    return it != mCopyOwners.end() ? *it : nullptr;
}

} // namespace gfx
