#include "Engine/Render/SdlRenderer.h"

#include "Engine/Resources/Image.h"
#include "Engine/Resources/Texture.h"
#include "Support/PixelMatchers.h"

#include <gtest/gtest.h>

#include <numbers>

namespace gfx {
namespace {

using test::pixelIs;

// Colours are packed with red in the highest byte and alpha in the lowest, so 0xFF0000FF is opaque
// red.
constexpr unsigned RED = 0xFF0000FF, GREEN = 0x00FF00FF, BLUE = 0x0000FFFF, WHITE = 0xFFFFFFFF, BLACK = 0x000000FF;

// A 4 x 4 texture with one colour per quarter, as the picture file would hold it: red top
// left, green top right, blue bottom left, white bottom right.
RefPtr<Texture> quartersTexture()
{
    std::unique_ptr<Image> image = Image::filled(4, 4, WHITE);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Row 0 is the top of the picture: (3, 0) becomes green and (0, 3) blue.
            image->setPixel(x, y, y < 2 ? (x < 2 ? RED : GREEN) : (x < 2 ? BLUE : WHITE));
        }
    }
    // With 1 here the 4 pixels of the picture are also 4 points, which the sub-rectangle test
    // below counts in.
    return Texture::create(std::move(image), 1);
}

// A renderer drawing a 100 x 100 frame with design points equal to pixels.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        renderer = SdlRenderer::createOffscreen(100, 100, &error);
        // A fatal failure leaves SetUp before setView touches a null renderer, and GoogleTest then
        // skips the test body.
        ASSERT_NE(renderer, nullptr) << error;
        renderer->setView({100, 100}, {100, 100});
    }

    // The capture is requested while the frame is still open, and the picture is fetched only
    // after endFrame. The null check is an EXPECT because ASSERT macros cannot be used in a
    // function that returns a value.
    std::unique_ptr<Image> finish()
    {
        renderer->captureNextFrame();
        renderer->endFrame();
        std::unique_ptr<Image> frame = renderer->takeCapturedFrame();
        EXPECT_NE(frame, nullptr);
        return frame;
    }

    // Held by pointer because it is made in SetUp, and because one test destroys it halfway
    // through.
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, SolidQuadCoversItsRectangleWithYUp)
{
    // The clear colour is blue, so a pixel the red quad fails to cover, or wrongly covers, shows
    // up.
    renderer->beginFrame({0, 0, 255, 255});
    renderer->drawQuad(nullptr, Quad::solid(AffineTransform::identity(), Rect(10, 10, 20, 30), {255, 0, 0, 255}),
                       BlendMode::Alpha);
    const std::unique_ptr<Image> frame = finish();

    // Design y 10..40 is output rows 60..90.
    EXPECT_TRUE(pixelIs(*frame, 20, 75, RED));
    // The quad spans x 10..30, so this pixel and the next lie just inside its top left and bottom
    // right corners.
    EXPECT_TRUE(pixelIs(*frame, 11, 61, RED));
    EXPECT_TRUE(pixelIs(*frame, 28, 88, RED));
    // Row 55 is just above the quad and x 35 just right of it; both must keep the clear colour.
    EXPECT_TRUE(pixelIs(*frame, 20, 55, BLUE));
    EXPECT_TRUE(pixelIs(*frame, 35, 75, BLUE));
}

TEST_F(SdlRendererTest, TexturedQuadShowsThePictureUprightAndMirroredWhenFlipped)
{
    const RefPtr<Texture> texture = quartersTexture();
    // The content size is the full 4 x 4 points, so this comes out as the texture coordinates 0..1
    // in both directions.
    const Rect whole = texture->texCoordsOf(Rect(Point(), texture->getContentSize()));
    renderer->beginFrame({0, 0, 0, 255});
    renderer->drawQuad(texture.get(), Quad::make(AffineTransform::identity(), Rect(0, 50, 40, 40), whole, {255, 255, 255, 255}),
                       BlendMode::Alpha);
    // The last two arguments of Quad::make mirror the picture in x and in y; the quad's own
    // rectangle stays where it is.
    renderer->drawQuad(texture.get(),
                       Quad::make(AffineTransform::identity(), Rect(50, 50, 40, 40), whole, {255, 255, 255, 255}, true, false),
                       BlendMode::Alpha);
    renderer->drawQuad(texture.get(),
                       Quad::make(AffineTransform::identity(), Rect(0, 0, 40, 40), whole, {255, 255, 255, 255}, false, true),
                       BlendMode::Alpha);
    const std::unique_ptr<Image> frame = finish();

    // Upright, at output x 0..40, rows 10..50.
    EXPECT_TRUE(pixelIs(*frame, 10, 20, RED));
    // Each quarter of the picture covers 20 x 20 pixels here. The samples sit at the quarters'
    // centres, away from the borders where texture filtering could mix two colours.
    EXPECT_TRUE(pixelIs(*frame, 30, 20, GREEN));
    EXPECT_TRUE(pixelIs(*frame, 10, 40, BLUE));
    EXPECT_TRUE(pixelIs(*frame, 30, 40, WHITE));
    // Flipped in x, at output x 50..90.
    EXPECT_TRUE(pixelIs(*frame, 60, 20, GREEN));
    // Unflipped, red would be at x 60 and green at x 80.
    EXPECT_TRUE(pixelIs(*frame, 80, 20, RED));
    // Flipped in y, at output rows 60..100.
    EXPECT_TRUE(pixelIs(*frame, 10, 70, BLUE));
    // Red belongs to the picture's top, so after the flip it is in the lower rows, 80..100.
    EXPECT_TRUE(pixelIs(*frame, 10, 90, RED));
    // x 45 lies in the gap between the first two quads, which end at 40 and start at 50.
    EXPECT_TRUE(pixelIs(*frame, 45, 20, BLACK));
}

TEST_F(SdlRendererTest, SubRectangleOfATextureShowsOnlyThatPart)
{
    const RefPtr<Texture> texture = quartersTexture();
    renderer->beginFrame({0, 0, 0, 255});
    // The right half (points 2..4 across, the whole height): green over white.
    renderer->drawQuad(texture.get(),
                       Quad::make(AffineTransform::identity(), Rect(0, 0, 50, 100), texture->texCoordsOf(Rect(2, 0, 2, 4)),
                                  {255, 255, 255, 255}),
                       BlendMode::Alpha);
    const std::unique_ptr<Image> frame = finish();
    // The quad fills x 0..50 over the full height, so two picture rows take 50 pixel rows each.
    // Red or blue here would mean that the left half was picked.
    EXPECT_TRUE(pixelIs(*frame, 25, 25, GREEN));
    EXPECT_TRUE(pixelIs(*frame, 25, 75, WHITE));
}

TEST_F(SdlRendererTest, OpacityAndColourBlendOverWhatIsBelow)
{
    const RefPtr<Texture> white = Texture::create(Image::filled(2, 2, WHITE), 1);
    renderer->beginFrame({0, 0, 255, 255});
    // Half-transparent red solid over blue.
    renderer->drawQuad(nullptr, Quad::solid(AffineTransform::identity(), Rect(0, 0, 50, 50), {255, 0, 0, 128}),
                       BlendMode::Alpha);
    // A white texture tinted green at a quarter opacity over blue.
    renderer->drawQuad(white.get(),
                       Quad::make(AffineTransform::identity(), Rect(50, 0, 50, 50), Rect(0, 0, 1, 1), {0, 255, 0, 64}),
                       BlendMode::Alpha);
    const std::unique_ptr<Image> frame = finish();
    // Both quads cover design y 0..50, which is rows 50..100. Red is 255 * 128 / 255 = 128 (0x80),
    // and the blue below keeps 255 - 128 = 127 (0x7F). The frame's alpha stays full.
    EXPECT_TRUE(pixelIs(*frame, 25, 75, 0x80007FFF));
    // White times the tint gives pure green: 64 (0x40) of it is laid over 255 - 64 = 191 (0xBF) of
    // blue.
    EXPECT_TRUE(pixelIs(*frame, 75, 75, 0x0040BFFF));
}

TEST_F(SdlRendererTest, AdditiveBlendingAddsLight)
{
    // The glow is opaque with red 0x64 = 100, low enough that two layers stay below 255 and the
    // sum is not clamped.
    const RefPtr<Texture> glow = Texture::create(Image::filled(2, 2, 0x640000FF), 1);
    renderer->beginFrame({0, 0, 100, 255});
    // The same spot is drawn twice, so that light must add to light already drawn and not just to
    // the clear colour.
    for (int i = 0; i < 2; ++i) {
        renderer->drawQuad(glow.get(),
                           Quad::make(AffineTransform::identity(), Rect(0, 0, 50, 50), Rect(0, 0, 1, 1), {255, 255, 255, 255}),
                           BlendMode::Additive);
    }
    // At half opacity an additive glow adds half its light.
    renderer->drawQuad(glow.get(),
                       Quad::make(AffineTransform::identity(), Rect(50, 0, 50, 50), Rect(0, 0, 1, 1), {255, 255, 255, 128}),
                       BlendMode::Additive);
    const std::unique_ptr<Image> frame = finish();
    // Red is 100 + 100 = 200 (0xC8), while the background's blue 100 (0x64) is not dimmed as alpha
    // blending would do.
    EXPECT_TRUE(pixelIs(*frame, 25, 75, 0xC80064FF));
    // Red is 100 * 128 / 255, about 50 (0x32).
    EXPECT_TRUE(pixelIs(*frame, 75, 75, 0x320064FF));
}

TEST_F(SdlRendererTest, RotatedQuadFollowsItsTransform)
{
    // A 60 x 10 bar about (50, 50), turned a quarter: it stands upright.
    const float angle = std::numbers::pi_v<float> / 2;
    // The matrix turns about the origin and then moves by (50, 50), so the rectangle below is
    // centred on the origin. The bar x -30..30, y -5..5 lands on x 45..55, y 20..80.
    const AffineTransform turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 50, 50};
    renderer->beginFrame({0, 0, 0, 255});
    renderer->drawQuad(nullptr, Quad::solid(turn, Rect(-30, -5, 60, 10), {255, 255, 255, 255}), BlendMode::Alpha);
    const std::unique_ptr<Image> frame = finish();
    EXPECT_TRUE(pixelIs(*frame, 50, 25, WHITE));
    EXPECT_TRUE(pixelIs(*frame, 50, 75, WHITE));
    // Without the turn the bar would cover x 20..80 at this height, so these two pixels would be
    // white.
    EXPECT_TRUE(pixelIs(*frame, 25, 50, BLACK));
    EXPECT_TRUE(pixelIs(*frame, 75, 50, BLACK));
}

TEST_F(SdlRendererTest, OneDrawCallPerRunOfTextureAndBlendMode)
{
    // Two textures with equal pixels: what splits a run is which texture object is used, not what
    // it looks like.
    const RefPtr<Texture> a = Texture::create(Image::filled(2, 2, WHITE), 1);
    const RefPtr<Texture> b = Texture::create(Image::filled(2, 2, WHITE), 1);
    const Quad quad = Quad::make(AffineTransform::identity(), Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), {255, 255, 255, 255});
    struct Case {
        std::vector<std::pair<Texture*, BlendMode>> draws;
        int drawCalls;
    };
    // A draw call ends when the texture or the blend mode differs from the previous quad's. The
    // sequence a, b, a therefore needs three, since quads keep their order and the two a's are not
    // joined. A null texture (a solid quad) forms runs of its own.
    const Case cases[] = {
        {{{a.get(), BlendMode::Alpha}, {a.get(), BlendMode::Alpha}, {a.get(), BlendMode::Alpha}}, 1},
        {{{a.get(), BlendMode::Alpha}, {b.get(), BlendMode::Alpha}, {a.get(), BlendMode::Alpha}}, 3},
        {{{a.get(), BlendMode::Alpha}, {a.get(), BlendMode::Additive}, {a.get(), BlendMode::Additive}}, 2},
        {{{nullptr, BlendMode::Alpha}, {nullptr, BlendMode::Alpha}, {a.get(), BlendMode::Alpha}}, 2},
        {{}, 0},
    };
    // One renderer runs every case, so the counts must start again with each frame: the empty last
    // case expects 0 straight after a frame with 2.
    for (const Case& c : cases) {
        renderer->beginFrame({0, 0, 0, 255});
        for (const auto& [texture, blend] : c.draws) {
            renderer->drawQuad(texture, quad, blend);
        }
        renderer->endFrame();
        EXPECT_EQ(renderer->getLastFrameStats().drawCalls, c.drawCalls);
        // Merging lowers the draw calls but not the number of quads.
        EXPECT_EQ(renderer->getLastFrameStats().quads, int(c.draws.size()));
    }
}

TEST_F(SdlRendererTest, PicturesOfOneAtlasPageAreOneDrawCallShowingTheirOwnPixels)
{
    // A 4 x 2 page: the left half red, the right half blue, each half a picture of its own.
    std::unique_ptr<Image> pixels = Image::filled(4, 2, 0xFF0000FF);
    for (int y = 0; y < 2; ++y) {
        pixels->setPixel(2, y, 0x0000FFFF);
        pixels->setPixel(3, y, 0x0000FFFF);
    }
    const RefPtr<Texture> page = Texture::create(std::move(pixels), 1);
    const RefPtr<Texture> red = Texture::createRegion(page, 0, 0, 2, 2);
    const RefPtr<Texture> blue = Texture::createRegion(page, 2, 0, 2, 2);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    auto quadOf = [](const Texture& picture, float x) {
        return Quad::make(AffineTransform::identity(), Rect(x, 0, 40, 40), picture.texCoordsOf(Rect(0.5f, 0.5f, 1, 1)),
                          {255, 255, 255, 255});
    };
    renderer->beginFrame({0, 0, 0, 255});
    renderer->drawQuad(red.get(), quadOf(*red, 0), BlendMode::Alpha);
    renderer->drawQuad(blue.get(), quadOf(*blue, 50), BlendMode::Alpha);
    renderer->drawQuad(red.get(), quadOf(*red, 0), BlendMode::Alpha);
    const std::unique_ptr<Image> frame = finish();
    EXPECT_EQ(renderer->getLastFrameStats().drawCalls, 1);
    EXPECT_TRUE(pixelIs(*frame, 20, 80, 0xFF0000FF));
    EXPECT_TRUE(pixelIs(*frame, 70, 80, 0x0000FFFF));
}

// Rows of distinct greys, drawn at their own size, come out row for row: a picture 41 rows high
// on its own, and one of 23 rows from row 2 of a 25-row page (each side one where the row's
// coordinate, the nearest quotient, comes back a hair under the row when multiplied out).
TEST_F(SdlRendererTest, APictureDrawnAtItsOwnSizeShowsEachOfItsRowsOnce)
{
    struct Case {
        int pageRows, firstRow, rows;
    };
    for (const Case c : {Case{41, 0, 41}, Case{25, 2, 23}}) {
        std::unique_ptr<Image> pixels = Image::filled(4, c.pageRows, 0);
        for (int y = 0; y < c.pageRows; ++y) {
            for (int x = 0; x < 4; ++x) {
                pixels->setPixel(x, y, unsigned(y * 6) << 24 | unsigned(y * 6) << 16 | unsigned(y * 6) << 8 | 0xFF);
            }
        }
        const RefPtr<Texture> page = Texture::create(std::move(pixels), 1);
        const RefPtr<Texture> picture =
            c.firstRow == 0 ? page : Texture::createRegion(page, 0, c.firstRow, 4, c.rows);
        renderer->beginFrame({0, 0, 0, 255});
        renderer->drawQuad(picture.get(),
                           Quad::make(AffineTransform::identity(), Rect(0, float(100 - c.rows), 4, float(c.rows)),
                                      picture->texCoordsOf(Rect(Point(), picture->getContentSize())), {255, 255, 255, 255}),
                           BlendMode::Alpha);
        const std::unique_ptr<Image> frame = finish();
        for (int row = 0; row < c.rows; ++row) {
            EXPECT_EQ(frame->getPixel(1, row), page->getImage().getPixel(1, c.firstRow + row))
                << "row " << row << " of " << c.rows << " from row " << c.firstRow;
        }
    }
}

// A 4 x 2 page: the left half opaque red, the right half blue at half opacity, each half a
// picture of its own.
struct HalfClearPage {
    RefPtr<Texture> page;
    RefPtr<Texture> opaque;
    RefPtr<Texture> clear;
    HalfClearPage()
    {
        std::unique_ptr<Image> pixels = Image::filled(4, 2, RED);
        for (int y = 0; y < 2; ++y) {
            pixels->setPixel(2, y, 0x0000FF80);
            pixels->setPixel(3, y, 0x0000FF80);
        }
        page = Texture::create(std::move(pixels), 1);
        opaque = Texture::createRegion(page, 0, 0, 2, 2);
        clear = Texture::createRegion(page, 2, 0, 2, 2);
    }
};

TEST(TextureOpacity, IsThatOfThePicturesOwnPixels)
{
    const HalfClearPage atlas;
    EXPECT_TRUE(atlas.opaque->isOpaque());
    EXPECT_FALSE(atlas.clear->isOpaque());
    EXPECT_FALSE(atlas.page->isOpaque());
    EXPECT_TRUE(Texture::create(Image::filled(3, 1, WHITE), 1)->isOpaque());
}

TEST_F(SdlRendererTest, OpaquePicturesCoverAndTheRestStillBlend)
{
    // Over green: the opaque picture at full opacity hides it, the same picture at half opacity
    // and the picture with transparency each let half of it through. Scaled, so that the
    // stretching paths are taken too. Copied or blended, the frame is the same.
    for (const bool copies : {true, false}) {
        SCOPED_TRACE(copies ? "opaque pictures copied" : "every picture blended");
        renderer = SdlRenderer::createOffscreen(100, 100);
        renderer->setView({100, 100}, {100, 100});
        renderer->setCopiesOpaque(copies);
        const HalfClearPage atlas;
        auto quadOf = [](const Texture& picture, float x, unsigned char alpha) {
            return Quad::make(AffineTransform::identity(), Rect(x, 0, 30, 30), picture.texCoordsOf(Rect(0.5f, 0.5f, 1, 1)),
                              {255, 255, 255, alpha});
        };
        renderer->beginFrame({0, 255, 0, 255});
        renderer->drawQuad(atlas.opaque.get(), quadOf(*atlas.opaque, 0, 255), BlendMode::Alpha);
        renderer->drawQuad(atlas.opaque.get(), quadOf(*atlas.opaque, 35, 128), BlendMode::Alpha);
        renderer->drawQuad(atlas.clear.get(), quadOf(*atlas.clear, 70, 255), BlendMode::Alpha);
        renderer->drawQuad(nullptr, Quad::solid(AffineTransform::identity(), Rect(0, 50, 30, 30), {0, 0, 255, 255}),
                           BlendMode::Alpha);
        renderer->drawQuad(nullptr, Quad::solid(AffineTransform::identity(), Rect(35, 50, 30, 30), {0, 0, 255, 128}),
                           BlendMode::Alpha);
        const std::unique_ptr<Image> frame = finish();
        EXPECT_TRUE(pixelIs(*frame, 15, 85, RED, 0));
        EXPECT_TRUE(pixelIs(*frame, 50, 85, 0x807F00FF));
        EXPECT_TRUE(pixelIs(*frame, 85, 85, 0x007F80FF));
        EXPECT_TRUE(pixelIs(*frame, 15, 35, BLUE, 0));
        EXPECT_TRUE(pixelIs(*frame, 50, 35, 0x007F80FF));
    }
}

TEST_F(SdlRendererTest, DrawnTexturesGiveTheirPixelsBackFromTheCopy)
{
    // Once drawn, a page's decoded pixels live in the renderer's copy only: what is asked of
    // them afterwards (the pixels, a picture's opacity, a picture cut from the page later)
    // comes back from it unchanged, and stays once the renderer has gone.
    const HalfClearPage atlas;
    renderer->beginFrame({0, 0, 0, 255});
    renderer->drawQuad(atlas.opaque.get(),
                       Quad::make(AffineTransform::identity(), Rect(0, 0, 10, 10), Rect(0, 0, 0.5f, 1), {255, 255, 255, 255}),
                       BlendMode::Alpha);
    renderer->endFrame();
    const RefPtr<Texture> later = Texture::createRegion(atlas.page, 1, 0, 2, 2);
    EXPECT_FALSE(later->isOpaque());
    EXPECT_FALSE(atlas.clear->isOpaque());
    EXPECT_TRUE(Texture::createRegion(atlas.page, 0, 0, 1, 2)->isOpaque());
    EXPECT_EQ(atlas.page->getImage().getPixel(3, 0), 0x0000FF80u);
    renderer.reset();
    EXPECT_EQ(atlas.page->getImage().getPixel(0, 1), RED);
    EXPECT_EQ(atlas.page->getImage().getPixel(3, 1), 0x0000FF80u);
}

TEST_F(SdlRendererTest, PixelsHeldByTwoRenderersComeBackWhenTheLastOneGoes)
{
    // Drawn by two renderers, the picture lives in their copies only; the first to go leaves it
    // to the other, which still draws it, and the last hands it back.
    const RefPtr<Texture> picture = quartersTexture();
    std::unique_ptr<SdlRenderer> other = SdlRenderer::createOffscreen(100, 100);
    other->setView({100, 100}, {100, 100});
    const Quad quad = Quad::make(AffineTransform::identity(), Rect(0, 0, 100, 100), Rect(0, 0, 1, 1), {255, 255, 255, 255});
    for (SdlRenderer* drawing : {renderer.get(), other.get()}) {
        drawing->beginFrame({0, 0, 0, 255});
        drawing->drawQuad(picture.get(), quad, BlendMode::Alpha);
        drawing->endFrame();
    }
    renderer.reset();
    renderer = std::move(other);
    renderer->beginFrame({0, 0, 0, 255});
    renderer->drawQuad(picture.get(), quad, BlendMode::Alpha);
    const std::unique_ptr<Image> frame = finish();
    EXPECT_TRUE(pixelIs(*frame, 25, 25, RED));
    EXPECT_TRUE(pixelIs(*frame, 75, 25, GREEN));
    EXPECT_TRUE(pixelIs(*frame, 25, 75, BLUE));
    renderer.reset();
    EXPECT_EQ(picture->getImage().getPixel(0, 0), RED);
    EXPECT_EQ(picture->getImage().getPixel(3, 3), WHITE);
}

TEST_F(SdlRendererTest, FrameIsLetterboxedIntoTheOutput)
{
    // A 50 x 100 frame in the 100 x 100 output: bars 25 pixels wide on both sides, and a
    // canvas filling past the frame is cut at the bars.
    renderer->setView({50, 100}, {50, 100});
    // The clear colour fills only the frame, x 25..75; the bars beside it stay black.
    renderer->beginFrame({0, 255, 0, 255});
    // The strip runs from x -100 to 200 along the bottom, rows 90..100, far past both sides of the
    // frame.
    renderer->drawQuad(nullptr, Quad::solid(AffineTransform::identity(), Rect(-100, 0, 300, 10), {255, 0, 0, 255}),
                       BlendMode::Alpha);
    const std::unique_ptr<Image> frame = finish();
    EXPECT_TRUE(pixelIs(*frame, 10, 50, BLACK));
    EXPECT_TRUE(pixelIs(*frame, 90, 50, BLACK));
    EXPECT_TRUE(pixelIs(*frame, 50, 50, GREEN));
    EXPECT_TRUE(pixelIs(*frame, 50, 95, RED));
    // This is in the left bar at the strip's height, and would be red if drawing were not clipped
    // to the frame.
    EXPECT_TRUE(pixelIs(*frame, 10, 95, BLACK));
}

TEST_F(SdlRendererTest, TextureAndRendererMayGoInEitherOrder)
{
    RefPtr<Texture> early = Texture::create(Image::filled(2, 2, WHITE), 1);
    RefPtr<Texture> late = Texture::create(Image::filled(2, 2, WHITE), 1);
    const Quad quad = Quad::make(AffineTransform::identity(), Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), {255, 255, 255, 255});
    // Both textures are drawn once so that the renderer holds a copy of each before anything is
    // destroyed.
    renderer->beginFrame({0, 0, 0, 255});
    renderer->drawQuad(early.get(), quad, BlendMode::Alpha);
    renderer->drawQuad(late.get(), quad, BlendMode::Alpha);
    renderer->endFrame();

    early.reset();    // the texture goes first: the renderer forgets its copy
    renderer.reset(); // the renderer goes first: the texture forgets its copy
    // The texture outlives the renderer that drew it and still answers for its own size.
    EXPECT_EQ(late->getPixelsWide(), 2);

    // A second renderer makes its own copy of the same texture.
    std::unique_ptr<SdlRenderer> other = SdlRenderer::createOffscreen(10, 10);
    // The output is only 10 x 10, so the same quad now fills it and (5, 5) is its middle.
    other->setView({10, 10}, {10, 10});
    other->beginFrame({0, 0, 0, 255});
    other->drawQuad(late.get(), quad, BlendMode::Alpha);
    other->captureNextFrame();
    other->endFrame();
    EXPECT_TRUE(pixelIs(*other->takeCapturedFrame(), 5, 5, WHITE));
}

} // namespace
} // namespace gfx
