/*
 * Checks that TextureCache loads each name once, shares the result and lets go of it correctly.
 * The cache finds files through FileUtils and holds one reference to each texture; addImage
 * returns a plain pointer that adds none. A texture thus outlives its cache entry only while a
 * RefPtr elsewhere holds it, which the reference counts below follow.
 */
#include "Engine/Resources/TextureCache.h"

#include "Engine/Resources/FileUtils.h"
#include "Engine/Resources/Image.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // savePng makes no folders, so "ipad" has to exist first.
        std::filesystem::create_directories(root.path("ipad"));
        ASSERT_TRUE(Image::filled(64, 32, 0xFFFFFFFF)->savePng(root.path("ipad/bar.png")));
        files.setSearchPaths({"ipad"});
    }

    test::TempFolder root;
    FileUtils files{root.path(), root.path("save")};
    // Built from files, so it must stay declared after it; it is then also destroyed before it.
    TextureCache cache{files};
};

TEST_F(TextureCacheTest, SharesOneTexturePerName)
{
    Texture* first = cache.addImage("bar.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.addImage("bar.png"), first);
    EXPECT_EQ(cache.getTextureForKey("bar.png"), first);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(first->getReferenceCount(), 1) << "the cache holds one reference";

    // An image decoded elsewhere under a name already cached is dropped for the cached one.
    EXPECT_EQ(cache.addImage(Image::filled(2, 2, 0), "bar.png"), first);
    // A width of 64, not 2, shows that the file's texture stayed.
    EXPECT_EQ(first->getPixelsWide(), 64);
}

TEST_F(TextureCacheTest, RemovingFreesOnceNoSpriteHoldsTheTexture)
{
    // This RefPtr stands for a sprite and brings the count to 2: the cache's and its own.
    RefPtr<Texture> shown(cache.addImage("bar.png"));
    Texture* unused = cache.addImage(Image::filled(4, 4, 0), "loose");
    ASSERT_NE(unused, nullptr);

    // Frees "loose", which only the cache held; `unused` must not be dereferenced from here on.
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("loose"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("bar.png"), shown.get()) << "still shown, so kept";

    // Removal by name does not wait for other holders: the entry goes at once and the count falls
    // from 2 to 1.
    cache.removeTextureForKey("bar.png");
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(shown->getReferenceCount(), 1) << "the sprite's reference is the last";
    EXPECT_EQ(shown->getPixelsHigh(), 32);

    // The name loads afresh after removal.
    Texture* again = cache.addImage("bar.png");
    // The old texture is still alive through `shown`, so the new one cannot have the same address.
    EXPECT_NE(again, shown.get());
    cache.removeTexture(again);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, ContentSizeIsPixelsOverTheContentScale)
{
    // Set before loading, since the texture is made with the scale.
    cache.setContentScale(2);
    const Texture* texture = cache.addImage("bar.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelSize(), Size(64, 32));
    // 64 x 32 pixels at scale 2 are 32 x 16 points, so 8 points across are 8 / 32 = 0.25 of the
    // width.
    EXPECT_EQ(texture->getContentSize(), Size(32, 16));
    // Points to texture coordinates: half the width in points is a quarter of the picture.
    EXPECT_EQ(texture->texCoordsOf(Rect(0, 0, 8, 16)), Rect(0, 0, 0.25f, 1));
}

TEST_F(TextureCacheTest, MissingOrBrokenFilesGiveNull)
{
    root.write("ipad/broken.png", "not a picture");
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    EXPECT_EQ(cache.addImage("broken.png"), nullptr);
    EXPECT_EQ(cache.addImage(nullptr, "nothing"), nullptr);
    // A failed load leaves no entry behind.
    EXPECT_EQ(cache.size(), 0u);
}

} // namespace
} // namespace gfx
