#include "Engine/Resources/Texture.h"

#include "Engine/Resources/Image.h"

#include <gtest/gtest.h>

#include <optional>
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
