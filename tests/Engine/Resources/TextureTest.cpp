#include "Engine/Resources/Texture.h"

#include "Engine/Resources/Image.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

namespace gfx {
namespace {

constexpr unsigned RED = 0xFF0000FF, BLUE = 0x0000FFFF;

// A copy owner whose copy of every texture is one colour of its own, so that what a texture
// shows tells whose copy it was read back from. It records what it is asked.
class FakeCopyOwner : public TextureCopyOwner {
public:
    FakeCopyOwner(bool givesBack, std::optional<unsigned> copyColour) : mGivesBack(givesBack), mCopyColour(copyColour) {}

    void releaseCopyOf(Texture& texture) override { released.push_back(&texture); }
    bool givesPixelsBack() const override { return mGivesBack; }
    std::unique_ptr<Image> readBackCopyOf(const Texture& texture) const override
    {
        ++readBacks;
        return mCopyColour ? Image::filled(texture.getPixelsWide(), texture.getPixelsHigh(), *mCopyColour) : nullptr;
    }
    bool isCopyOpaque(const Texture&, int x, int y, int width, int height) const override
    {
        opacityAsked.emplace_back(x, y, width, height);
        return true;
    }

    mutable int readBacks = 0;
    mutable std::vector<std::tuple<int, int, int, int>> opacityAsked;
    std::vector<Texture*> released;

private:
    bool mGivesBack;
    std::optional<unsigned> mCopyColour; // none: the copy cannot be read
};

// The pixels a renderer that multiplies texture coordinates by the texture's size and truncates
// (SDL's software renderer) takes for a quad from `from` to `from + size`: the first and how many.
std::pair<int, int> truncatedSpan(float from, float size, int extent)
{
    const float far = from + size;   // as a quad's far edge is found
    const int first = int(from * float(extent));
    return {first, int(far * float(extent) - float(first))};
}

// On sides where pixel / extent rounds a hair under the pixel (a picture 41 pixels high alone, or
// 100 rows from row 4 of a 108-row page), the coordinates still name exactly the picture's pixels,
// at either content scale.
TEST(TextureCoordinates, NameExactlyThePicturesPixelsWhenTruncatedBack)
{
    for (const float scale : {1.0f, 2.0f}) {
        int wrong = 0;
        std::string first;
        for (int extent = 1; extent <= 1100; ++extent) {
            const RefPtr<Texture> page = Texture::create(Image::filled(extent, extent <= 64 ? extent : 1, 0), scale);
            for (int x = 0; x < extent; ++x) {
                // To the page's end, and (on the small pages) every width in both directions.
                for (int width = extent <= 64 ? 1 : extent - x; x + width <= extent; ++width) {
                    const RefPtr<Texture> picture =
                        Texture::createRegion(page, x, 0, width, page->getPixelsHigh() == extent ? width : 1);
                    const Rect coords = picture->texCoordsOf(Rect(Point(), picture->getContentSize()));
                    const std::pair<int, int> across = truncatedSpan(coords.origin.x, coords.size.width, extent);
                    const std::pair<int, int> down = truncatedSpan(coords.origin.y, coords.size.height, page->getPixelsHigh());
                    const std::pair<int, int> wantDown{0, picture->getPixelsHigh()};
                    if (across != std::pair{x, width} || down != wantDown) {
                        if (wrong++ == 0) {
                            first = std::to_string(width) + " from " + std::to_string(x) + " of " + std::to_string(extent);
                        }
                    }
                }
            }
            const RefPtr<Texture> alone = Texture::create(Image::filled(extent, 1, 0), scale);
            const Rect whole = alone->texCoordsOf(Rect(Point(), alone->getContentSize()));
            if (truncatedSpan(whole.origin.x, whole.size.width, extent) != std::pair{0, extent} && wrong++ == 0) {
                first = "the whole of " + std::to_string(extent);
            }
        }
        EXPECT_EQ(wrong, 0) << "at scale " << scale << ", the first: " << first;
    }
}

TEST(TextureCopies, AreAskedForThePixelsOnlyWhenTheTextureGaveThemUp)
{
    FakeCopyOwner gpu(false, BLUE);
    FakeCopyOwner software(true, BLUE);
    const RefPtr<Texture> texture = Texture::create(Image::filled(3, 2, RED), 1);

    texture->addCopyOwner(&gpu);
    EXPECT_EQ(texture->getImage().getPixel(2, 1), RED) << "a copy that cannot give them back leaves the pixels";
    EXPECT_EQ(gpu.readBacks, 0);

    texture->addCopyOwner(&software);
    EXPECT_EQ(texture->getImage().getPixel(2, 1), BLUE) << "read back from the copy that holds them";
    EXPECT_EQ(texture->getImage().getPixel(0, 0), BLUE);
    EXPECT_EQ(software.readBacks, 1) << "and kept once read";
    EXPECT_EQ(gpu.readBacks, 0);
}

TEST(TextureCopies, TheLastCopyHoldingThePixelsHandsThemBackAsItGoes)
{
    FakeCopyOwner first(true, RED);
    FakeCopyOwner second(true, BLUE);
    const RefPtr<Texture> texture = Texture::create(Image::filled(2, 2, 0xFFFFFFFF), 1);
    texture->addCopyOwner(&first);
    texture->addCopyOwner(&second);

    texture->removeCopyOwner(&first);
    EXPECT_EQ(first.readBacks, 0) << "the other copy still holds them";
    texture->removeCopyOwner(&second);
    EXPECT_EQ(second.readBacks, 1);
    EXPECT_EQ(texture->getImage().getPixel(1, 1), BLUE);
    EXPECT_EQ(second.readBacks, 1);

    texture->removeCopyOwner(&second); // no longer an owner: nothing happens
    EXPECT_EQ(second.readBacks, 1);
}

TEST(TextureCopies, PixelsThatCannotBeReadBackShowAsATransparentPictureOfTheSameSize)
{
    FakeCopyOwner unreadable(true, std::nullopt);
    const RefPtr<Texture> texture = Texture::create(Image::filled(3, 2, RED), 1);
    texture->addCopyOwner(&unreadable);
    const Image& pixels = texture->getImage();
    EXPECT_EQ(pixels.getWidth(), 3);
    EXPECT_EQ(pixels.getHeight(), 2);
    EXPECT_EQ(pixels.getPixel(2, 1), 0u);
}

TEST(TextureCopies, APicturesOpacityIsAskedOfThePagesCopyWithItsOwnRectangle)
{
    FakeCopyOwner software(true, RED);
    const RefPtr<Texture> page = Texture::create(Image::filled(8, 4, 0x00000000), 1);
    page->addCopyOwner(&software);
    const RefPtr<Texture> picture = Texture::createRegion(page, 2, 1, 3, 2);
    EXPECT_TRUE(picture->isOpaque());
    EXPECT_TRUE(picture->isOpaque());
    ASSERT_EQ(software.opacityAsked.size(), 1u) << "found once and kept";
    EXPECT_EQ(software.opacityAsked.front(), std::make_tuple(2, 1, 3, 2));
    EXPECT_EQ(software.readBacks, 0) << "the page is not brought back for it";
}

TEST(TextureCopies, ATextureGoingTellsEveryOwnerOnce)
{
    FakeCopyOwner gpu(false, BLUE);
    FakeCopyOwner software(true, BLUE);
    RefPtr<Texture> texture = Texture::create(Image::filled(1, 1, RED), 1);
    texture->addCopyOwner(&gpu);
    texture->addCopyOwner(&software);
    texture->addCopyOwner(&software);
    Texture* const going = texture.get();
    texture = nullptr;
    EXPECT_EQ(gpu.released, std::vector<Texture*>{going});
    EXPECT_EQ(software.released, std::vector<Texture*>{going});
    EXPECT_EQ(software.readBacks, 0);
}

} // namespace
} // namespace gfx
