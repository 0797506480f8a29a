/*
 * Loads pictures by name through FileUtils into a TextureCache and checks how they are shared,
 * freed and served from atlas pages. The cache holds a reference of its own and hands out raw
 * pointers, so a test that needs a texture to outlast its entry wraps it in a RefPtr. The atlas
 * fixtures extend the plain one with a page, the pictures' own files and an index, and a
 * parameterised test swaps in faulty indexes.
 */
#include "Engine/Resources/TextureCache.h"

#include "Engine/Resources/FileUtils.h"
#include "Engine/Resources/Image.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // savePng makes no folders, so this one must exist before the picture is saved.
        std::filesystem::create_directories(root.path("ipad"));
        ASSERT_TRUE(Image::filled(64, 32, 0xFFFFFFFF)->savePng(root.path("ipad/bar.png")));
        files.setSearchPaths({"ipad"});
    }

    // The order matters: files is built from root, and cache from files.
    test::TempFolder root;
    FileUtils files{root.path(), root.path("save")};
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
    // Still 64 wide, not the 2 of the picture offered.
    EXPECT_EQ(first->getPixelsWide(), 64);
}

TEST_F(TextureCacheTest, RemovingFreesOnceNoSpriteHoldsTheTexture)
{
    // The count is now two, the cache's and this one. "loose" has only the cache's, which is what
    // makes it unused.
    RefPtr<Texture> shown(cache.addImage("bar.png"));
    Texture* unused = cache.addImage(Image::filled(4, 4, 0), "loose");
    ASSERT_NE(unused, nullptr);

    cache.removeUnusedTextures();
    // Looked up by name only: the raw pointer taken above no longer points to a live texture.
    EXPECT_EQ(cache.getTextureForKey("loose"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("bar.png"), shown.get()) << "still shown, so kept";

    // Removing by name drops the entry even while the texture is in use; only the cache's
    // reference goes.
    cache.removeTextureForKey("bar.png");
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(shown->getReferenceCount(), 1) << "the sprite's reference is the last";
    EXPECT_EQ(shown->getPixelsHigh(), 32);

    // The name loads afresh after removal.
    Texture* again = cache.addImage("bar.png");
    // The old texture is still held by shown, so its address cannot have been reused and the
    // comparison is meaningful.
    EXPECT_NE(again, shown.get());
    cache.removeTexture(again);
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, ContentSizeIsPixelsOverTheContentScale)
{
    cache.setContentScale(2);
    const Texture* texture = cache.addImage("bar.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelSize(), Size(64, 32));
    // 64 x 32 pixels at scale 2 are 32 x 16 points, so a rectangle 8 points wide covers 8 / 32 =
    // 0.25 of the width and 16 points cover the full height.
    EXPECT_EQ(texture->getContentSize(), Size(32, 16));
    // Points to texture coordinates: half the width in points is a quarter of the picture.
    EXPECT_EQ(texture->texCoordsOf(Rect(0, 0, 8, 16)), Rect(0, 0, 0.25f, 1));
}

TEST_F(TextureCacheTest, MissingOrBrokenFilesGiveNull)
{
    // This name resolves, so its failure comes from decoding, while missing.png has no file at
    // all.
    root.write("ipad/broken.png", "not a picture");
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    EXPECT_EQ(cache.addImage("broken.png"), nullptr);
    EXPECT_EQ(cache.addImage(nullptr, "nothing"), nullptr);
    // A failed name leaves no entry behind.
    EXPECT_EQ(cache.size(), 0u);
}

// A folder with an atlas page: a 100 x 50 page holding "left.png" (40 x 20 at 0,0) and
// "right.png" (20 x 10 at 60,30), listed in the folder's atlases.txt; the pictures' own files
// stay beside it.
class TextureAtlasTest : public TextureCacheTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the overriding SetUp, so the base one must be called here, and
        // first: it makes the folder and sets the search path.
        TextureCacheTest::SetUp();
        std::unique_ptr<Image> page = Image::filled(100, 50, 0x000000FF);
        // Marks the page at the corner of right.png's rectangle. The picture's own file is blue,
        // so a red pixel there proves the page was used.
        page->setPixel(60, 30, 0xFF0000FF);
        ASSERT_TRUE(page->savePng(root.path("ipad/atlas_test_0.png")));
        ASSERT_TRUE(Image::filled(40, 20, 0x00FF00FF)->savePng(root.path("ipad/left.png")));
        ASSERT_TRUE(Image::filled(20, 10, 0x0000FFFF)->savePng(root.path("ipad/right.png")));
        root.write("ipad/atlases.txt", "left.png atlas_test_0.png 0 0 40 20\n"
                                       "right.png atlas_test_0.png 60 30 20 10\n");
        cache.setContentScale(2);
    }
};

TEST_F(TextureAtlasTest, ServesAListedPictureAsItsRectangleOfThePage)
{
    Texture* left = cache.addImage("left.png");
    Texture* right = cache.addImage("right.png");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The picture's own sizes; the page's pixels.
    EXPECT_EQ(right->getPixelSize(), Size(20, 10));
    EXPECT_EQ(right->getContentSize(), Size(10, 5));
    EXPECT_TRUE(right->isRegion());
    // A region's source is the page's texture, while a texture with its own file is its own
    // source, as bar.png shows below.
    EXPECT_EQ(&left->getSource(), &right->getSource()) << "one page, one copy to draw";
    // A region's image is the whole page, so pixels are addressed by page position, not from the
    // picture's corner.
    EXPECT_EQ(right->getImage().getWidth(), 100);
    EXPECT_EQ(right->getImage().getPixel(60, 30), 0xFF0000FFu);
    // Points of the picture (scale 2) map into the page's coordinates.
    auto expectNear = [](const Rect& actual, const Rect& expected) {
        // Values such as 0.6 have no exact float form, so they are compared within a small
        // tolerance.
        EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-6f);
        EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-6f);
        EXPECT_NEAR(actual.size.width, expected.size.width, 1e-6f);
        EXPECT_NEAR(actual.size.height, expected.size.height, 1e-6f);
    };
    // The corner is 60 / 100 and 30 / 50, both 0.6. Ten points are 20 pixels, 0.2 of the width,
    // and five are 10 pixels, 0.2 of the height.
    expectNear(right->texCoordsOf(Rect(0, 0, 10, 5)), Rect(0.6f, 0.6f, 0.2f, 0.2f));
    // Starting 5 points in adds 10 pixels: 70 / 100 = 0.7.
    expectNear(right->texCoordsOf(Rect(5, 0, 5, 5)), Rect(0.7f, 0.6f, 0.1f, 0.2f));
    expectNear(left->texCoordsOf(Rect(0, 0, 20, 10)), Rect(0, 0, 0.4f, 0.4f));
    // A picture the index does not list is its own file.
    Texture* bar = cache.addImage("bar.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isRegion());
    EXPECT_EQ(&bar->getSource(), bar);
}

TEST_F(TextureAtlasTest, APictureDecodedElsewhereIsServedFromItsPageToo)
{
    // A loader's worker decoded the picture's own file; the page still serves it.
    Texture* right = cache.addImage(Image::filled(20, 10, 0x0000FFFF), "right.png");
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->isRegion());
    EXPECT_EQ(&right->getSource(), &cache.addImage("left.png")->getSource());
}

TEST_F(TextureAtlasTest, ThePageLivesWhileAnyOfItsPicturesDoes)
{
    RefPtr<Texture> shown(cache.addImage("right.png"));
    cache.addImage("left.png");
    Texture* page = &shown->getSource();
    // Drops left.png, which nothing else holds, but must spare the page that right.png still draws
    // from.
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("left.png"), nullptr);
    EXPECT_EQ(&shown->getSource(), page);
    EXPECT_EQ(shown->getImage().getWidth(), 100);
    shown = nullptr;
    // One call has to clear both the picture and its page.
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.size(), 0u) << "the page goes with its last picture";
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The index is the whole text of atlases.txt.
struct BadIndex {
    const char* name;
    const char* index;
};

class TextureAtlasIndexTest : public TextureAtlasTest, public ::testing::WithParamInterface<BadIndex> {};

// A line out of place, or a rectangle outside its page, leaves the picture to its own file.
TEST_P(TextureAtlasIndexTest, FallsBackToThePicturesOwnFile)
{
    // Replaces the good index from SetUp before any picture is asked for.
    root.write("ipad/atlases.txt", GetParam().index);
    Texture* right = cache.addImage("right.png");
    ASSERT_NE(right, nullptr);
    // The size is the same from the page or the file, so this check is what tells them apart.
    EXPECT_FALSE(right->isRegion());
    EXPECT_EQ(right->getPixelSize(), Size(20, 10));
}

// In the first, 90 + 20 = 110 passes the page's width of 100. The page in another folder is really
// the same file reached through "..", so it is turned down for its path, not for being absent.
INSTANTIATE_TEST_SUITE_P(
    Faults, TextureAtlasIndexTest,
    ::testing::Values(BadIndex{"OutsideThePage", "right.png atlas_test_0.png 90 30 20 10\n"},
                      BadIndex{"NegativeCorner", "right.png atlas_test_0.png -1 30 20 10\n"},
                      BadIndex{"NoHeight", "right.png atlas_test_0.png 60 30 20\n"},
                      BadIndex{"MoreFields", "right.png atlas_test_0.png 60 30 20 10 7\n"},
                      BadIndex{"PageInAnotherFolder", "right.png ../ipad/atlas_test_0.png 60 30 20 10\n"},
                      BadIndex{"MissingPage", "right.png atlas_none_0.png 60 30 20 10\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gfx
