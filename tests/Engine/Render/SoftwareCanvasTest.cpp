#include "Engine/Render/SoftwareCanvas.h"

#include "Engine/Render/SdlRenderer.h"
#include "Engine/Resources/Image.h"
#include "Engine/Resources/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace gfx {
namespace {

// A canvas over a buffer of its own, every pixel `background` to start with.
struct Buffer {
    int width, height;
    std::vector<std::uint32_t> pixels;
    SoftwareCanvas canvas;
    Buffer(int w, int h, std::uint32_t background)
        : width(w), height(h), pixels(std::size_t(w * h), background), canvas(pixels.data(), w, h, w * 4)
    {
    }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

CanvasVertex corner(double x, double y, float u, float v, Color4B color)
{
    return CanvasVertex{float(x), float(y), u, v, color};
}

// The quad of the `w` x `h` rectangle at (x, y) turned by `degrees` about `pivot`, showing the
// whole picture.
struct Placed {
    double x, y, w, h, degrees = 0;
    double pivotX = 0, pivotY = 0;
};

void drawPlaced(SoftwareCanvas& canvas, const CanvasPicture* picture, const Placed& p, Color4B color, CanvasBlend blend)
{
    const double radians = p.degrees * std::numbers::pi / 180;
    const auto at = [&](double x, double y, float u, float v) {
        const double dx = x - p.pivotX, dy = y - p.pivotY;
        return corner(p.pivotX + dx * std::cos(radians) - dy * std::sin(radians),
                      p.pivotY + dx * std::sin(radians) + dy * std::cos(radians), u, v, color);
    };
    canvas.drawQuad(picture, at(p.x, p.y + p.h, 0, 1), at(p.x + p.w, p.y + p.h, 1, 1), at(p.x, p.y, 0, 0),
                    at(p.x + p.w, p.y, 1, 0), blend);
}

TEST(SoftwareCanvas, TrianglesAndNeighbouringQuadsMeetWithoutGapsOrPixelsDrawnTwice)
{
    // Quads in a grid share their corners exactly; each adds one level, so a pixel drawn twice
    // shows two and a gap none. Inside the grid every pixel must show exactly one.
    struct Case {
        const char* name;
        double originX, originY, cell, degrees;
    };
    const Case cases[] = {
        {"upright on whole pixels", 8, 8, 10, 0},
        {"upright between pixels", 7.3, 8.6, 9.7, 0},
        {"turned", 60, 4, 9.3, 27},
        {"turned steeply", 60, 10, 7.1, 81},
        {"turned a half", 92, 92, 8.5, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buffer buffer(100, 100, 0xFF000000u);
        const double radians = c.degrees * std::numbers::pi / 180;
        const auto point = [&](int i, int j) {
            return std::pair{c.originX + (i * std::cos(radians) - j * std::sin(radians)) * c.cell,
                             c.originY + (i * std::sin(radians) + j * std::cos(radians)) * c.cell};
        };
        const Color4B one{255, 255, 255, 1};
        for (int j = 0; j < 6; ++j) {
            for (int i = 0; i < 6; ++i) {
                const auto vertex = [&](int di, int dj) {
                    const auto [x, y] = point(i + di, j + dj);
                    return corner(x, y, 0, 0, one);
                };
                buffer.canvas.drawQuad(nullptr, vertex(0, 1), vertex(1, 1), vertex(0, 0), vertex(1, 0),
                                       CanvasBlend::Additive);
            }
        }
        int drawn = 0;
        for (int y = 0; y < buffer.height; ++y) {
            for (int x = 0; x < buffer.width; ++x) {
                const std::uint32_t level = buffer.at(x, y) & 0xFF;
                EXPECT_LE(level, 1u) << "drawn twice at " << x << ", " << y;
                // A pixel well inside the grid (its centre in grid units) is drawn.
                const double dx = x + 0.5 - c.originX, dy = y + 0.5 - c.originY;
                const double i = (dx * std::cos(radians) + dy * std::sin(radians)) / c.cell;
                const double j = (-dx * std::sin(radians) + dy * std::cos(radians)) / c.cell;
                if (i > 0.01 && i < 5.99 && j > 0.01 && j < 5.99) {
                    EXPECT_EQ(level, 1u) << "a gap at " << x << ", " << y;
                }
                drawn += int(level);
            }
        }
        // The grid's area in pixels, give or take its rim.
        const double area = 36 * c.cell * c.cell;
        EXPECT_NEAR(drawn, area, 24 * c.cell);
    }
}

TEST(SoftwareCanvas, BlendsAsSdlRounds)
{
    // Over 0xFF2040C0, a picture pixel 0x80FF8000 (half transparent orange) in a tint, each
    // product divided by 255 and truncated.
    struct Case {
        const char* name;
        CanvasBlend blend;
        Color4B tint;
        std::uint32_t picture, expected;
    };
    const Case cases[] = {
        // 255*128/255 = 128 red; 32*127/255 = 15 kept: 143. Green 128*128/255 = 64, + 64*127/255 = 31.
        {"alpha", CanvasBlend::Alpha, {255, 255, 255, 255}, 0x80FF8000u, 0xFF8F5F5Fu},
        // Opacity 128 makes alpha 64: red 64 + 32*191/255 = 23; green 32 + 47; blue 0 + 143.
        {"alpha at half opacity", CanvasBlend::Alpha, {255, 255, 255, 128}, 0x80FF8000u, 0xFF574F8Fu},
        // Tinted half green: 128*128/255 = 64 green, premultiplied 32.
        {"alpha tinted", CanvasBlend::Alpha, {255, 128, 255, 255}, 0x80FF8000u, 0xFF8F3F5Fu},
        {"additive", CanvasBlend::Additive, {255, 255, 255, 255}, 0x80FF8000u, 0xFFA080C0u},
        // A white picture is a solid quad: 90 x 100 / 255 = 35 red and green added, blue held at 255.
        {"additive, solid", CanvasBlend::Additive, {90, 90, 200, 100}, 0xFFFFFFFFu, 0xFF4363FFu},
        {"additive saturates", CanvasBlend::Additive, {255, 255, 255, 255}, 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"copy", CanvasBlend::Copy, {255, 255, 255, 255}, 0xFF123456u, 0xFF123456u},
        {"copy tinted", CanvasBlend::Copy, {128, 255, 0, 255}, 0xFF808080u, 0xFF408000u},
        {"a transparent pixel leaves the canvas", CanvasBlend::Alpha, {255, 255, 255, 255}, 0x00FFFFFFu, 0xFF2040C0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buffer buffer(4, 4, 0xFF2040C0u);
        const CanvasPicture picture(1, 1, {c.picture});
        drawPlaced(buffer.canvas, &picture, {0, 0, 4, 4}, c.tint, c.blend);
        EXPECT_EQ(buffer.at(2, 2), c.expected) << std::hex << buffer.at(2, 2);
    }
}

TEST(SoftwareCanvas, DrawsOnlyInsideTheClipAndIgnoresQuadsItCannotPlace)
{
    // A quad with a corner that is not a number draws nothing; one far larger than the canvas
    // fills the clip and nothing else.
    Buffer buffer(20, 20, 0xFF000000u);
    buffer.canvas.setClip(5, 6, 10, 8);
    buffer.canvas.clear({0, 0, 0, 255}, {0, 0, 255, 255});
    const float nan = std::numeric_limits<float>::quiet_NaN(), huge = 1e30f;
    const Color4B red{255, 0, 0, 255};
    buffer.canvas.drawQuad(nullptr, corner(nan, 5, 0, 0, red), corner(10, 5, 0, 0, red), corner(0, 0, 0, 0, red),
                           corner(10, 0, 0, 0, red), CanvasBlend::Copy);
    const CanvasPicture picture(2, 2, {0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u});
    const Color4B white{255, 255, 255, 255};
    buffer.canvas.drawQuad(&picture, corner(-huge, huge, 0, 1, white), corner(huge, huge, 1, 1, white),
                           corner(-huge, -huge, 0, 0, white), corner(huge, -huge, 1, 0, white), CanvasBlend::Alpha);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 5 && x < 15 && y >= 6 && y < 14;
            EXPECT_EQ(buffer.at(x, y), inside ? 0xFF00FF00u : 0xFF000000u) << x << ", " << y;
        }
    }
}

// --- Against SDL's software renderer ---

constexpr int kSide = 96;

// A picture with detail everywhere: colour ramps, a transparent border ring and a soft disc.
RefPtr<Texture> detailedTexture(int width, int height)
{
    std::unique_ptr<Image> image = Image::filled(width, height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double d = std::hypot(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0) / (width / 2.0);
            const unsigned alpha = d >= 1 ? 0 : unsigned(std::min(255.0, (1 - d) * 400));
            const unsigned r = unsigned(x * 255 / width), g = unsigned(y * 255 / height),
                           b = unsigned((x ^ y) * 8 & 255);
            image->setPixel(x, y, r << 24 | g << 16 | b << 8 | alpha);
        }
    }
    return Texture::create(std::move(image), 1);
}

// The same picture, opaque: a checkerboard of 2-pixel squares over ramps.
RefPtr<Texture> opaqueTexture(int width, int height)
{
    std::unique_ptr<Image> image = Image::filled(width, height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned check = ((x / 2 + y / 2) % 2) * 120;
            image->setPixel(
                x, y, unsigned(x * 255 / width) << 24 | (check + 60) << 16 | unsigned(y * 255 / height) << 8 | 255);
        }
    }
    return Texture::create(std::move(image), 1);
}

std::unique_ptr<Image> drawWith(bool rasterizes, const std::function<void(Renderer&)>& draw, Size frame)
{
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(kSide, kSide);
    renderer->setRasterizes(rasterizes);
    EXPECT_EQ(renderer->rasterizes(), rasterizes);
    renderer->setView(frame, frame);
    renderer->beginFrame({30, 60, 90, 255});
    draw(*renderer);
    renderer->captureNextFrame();
    renderer->endFrame();
    return renderer->takeCapturedFrame();
}

AffineTransform turned(float degrees, Point about)
{
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return AffineTransform{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), about.x, about.y};
}

TEST(SoftwareCanvasAgainstSdl, FramesMatchSdlsSoftwareRenderer)
{
    // Each case is drawn by the renderer's own rasterizer and by SDL's software renderer. Every
    // pixel is compared: at most `apart` of them (a share) may differ by more than `tolerance`
    // levels in a channel, and none by more than `largest`. The bounds are what was measured:
    // upright pictures match within a level; turned ones are sampled at points SDL's triangle
    // filler does not share (it maps the corners to the first and last pixel's corner, not to the
    // picture's edges, and truncates), so up to half the pixels of a steep soft glow differ. An
    // upright solid quad asked to add is left out: SDL's rectangle fill blends it instead.
    const RefPtr<Texture> detailed = detailedTexture(32, 32);
    const RefPtr<Texture> opaque = opaqueTexture(24, 24);
    const RefPtr<Texture> page = opaqueTexture(40, 20);
    const RefPtr<Texture> left = Texture::createRegion(page, 0, 0, 20, 20);
    const Color4B white{255, 255, 255, 255};
    const Rect whole(0, 0, 1, 1);
    struct Case {
        const char* name;
        std::function<void(Renderer&)> draw;
        int tolerance;
        double apart;
        int largest = 255;
        Size frame{kSide, kSide};
    };
    const Case cases[] = {
        {"opaque copy, unscaled",
         [&](Renderer& r) {
             r.drawQuad(opaque.get(), Quad::make({}, Rect(10, 20, 24, 24), whole, white), BlendMode::Alpha);
         },
         0, 0, 0},
        {"alpha blend, unscaled",
         [&](Renderer& r) {
             r.drawQuad(detailed.get(), Quad::make({}, Rect(40, 30, 32, 32), whole, white), BlendMode::Alpha);
         },
         1, 0, 1},
        {"scaled up, bilinear",
         [&](Renderer& r) {
             r.drawQuad(detailed.get(), Quad::make({}, Rect(4, 4, 88, 80), whole, white), BlendMode::Alpha);
         },
         2, 0.01},
        {"scaled down",
         [&](Renderer& r) {
             r.drawQuad(opaque.get(), Quad::make({}, Rect(10, 10, 17, 13), whole, white), BlendMode::Alpha);
         },
         2, 0.02},
        {"mirrored and scaled",
         [&](Renderer& r) {
             r.drawQuad(opaque.get(), Quad::make({}, Rect(8, 8, 60, 60), whole, white, true, false), BlendMode::Alpha);
         },
         2, 0.05},
        {"turned",
         [&](Renderer& r) {
             r.drawQuad(detailed.get(), Quad::make(turned(30, {48, 48}), Rect(-30, -30, 60, 60), whole, white),
                        BlendMode::Alpha);
         },
         2, 0.2},
        {"turned additive glow at part opacity",
         [&](Renderer& r) {
             for (float degrees : {10.0f, 55.0f}) {
                 r.drawQuad(detailed.get(),
                            Quad::make(turned(degrees, {48, 48}), Rect(-40, -40, 80, 80), whole, {255, 255, 255, 180}),
                            BlendMode::Additive);
             }
         },
         2, 0.5},
        {"tinted and half transparent, solid and pictured",
         [&](Renderer& r) {
             r.drawQuad(nullptr, Quad::solid({}, Rect(5, 5, 50, 40), {200, 30, 90, 140}), BlendMode::Alpha);
             r.drawQuad(detailed.get(), Quad::make({}, Rect(30, 30, 32, 32), whole, {250, 120, 40, 200}),
                        BlendMode::Alpha);
         },
         1, 0, 1},
        {"clipped to a letterboxed frame",
         [&](Renderer& r) {
             r.drawQuad(opaque.get(), Quad::make({}, Rect(-20, -10, 100, 120), whole, white), BlendMode::Alpha);
         },
         2, 0.02, 255, Size(60, 96)},
        {"a picture on an atlas page, scaled: its neighbour does not bleed in",
         [&](Renderer& r) {
             r.drawQuad(left.get(), Quad::make({}, Rect(10, 10, 70, 70), left->texCoordsOf(Rect(0, 0, 20, 20)), white),
                        BlendMode::Alpha);
         },
         2, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Image> ours = drawWith(true, c.draw, c.frame);
        const std::unique_ptr<Image> sdl = drawWith(false, c.draw, c.frame);
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(sdl, nullptr);
        int apart = 0, largest = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const unsigned p = ours->getPixel(x, y), q = sdl->getPixel(x, y);
                int most = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    most = std::max(most, std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF)));
                }
                apart += most > c.tolerance ? 1 : 0;
                largest = std::max(largest, most);
            }
        }
        EXPECT_LE(apart, int(c.apart * kSide * kSide)) << apart << " pixels apart";
        EXPECT_LE(largest, c.largest);
    }
}

} // namespace
} // namespace gfx

namespace gfx {
namespace {

TEST(SoftwareCanvasAgainstSdl, APictureOnAnAtlasPageIsDrawnAsTheSamePictureAlone)
{
    // The rasterizer draws a picture from a large page exactly as it draws the picture alone,
    // pixel for pixel: its texture coordinates, fractions of the page rather than of the picture,
    // multiply back to pixels a little off, which must change neither the pixel an unscaled or
    // turned picture shows nor a filtered sample's weights, and no neighbour on the page may
    // show. The neighbours are opaque and loud, so that any that did would stand out.
    constexpr int kWide = 29, kHigh = 26, kPageX = 685, kPageY = 512;
    const RefPtr<Texture> alone = detailedTexture(kWide, kHigh);
    std::unique_ptr<Image> pagePixels = Image::filled(784, 784, 0xFF00FFFFu);
    for (int y = 0; y < kHigh; ++y) {
        for (int x = 0; x < kWide; ++x) {
            pagePixels->setPixel(kPageX + x, kPageY + y, alone->getImage().getPixel(x, y));
        }
    }
    const RefPtr<Texture> onPage =
        Texture::createRegion(Texture::create(std::move(pagePixels), 1), kPageX, kPageY, kWide, kHigh);
    ASSERT_NE(onPage, nullptr);

    const Color4B white{255, 255, 255, 255};
    const Rect whole(0, 0, kWide, kHigh);
    const Rect part(3, 2, 17, 20);
    struct Case {
        const char* name;
        std::function<void(Renderer&, Texture&)> draw;
    };
    const Case cases[] = {
        {"unscaled, at whole, half and third pixels",
         [&](Renderer& r, Texture& t) {
             for (const Point at : {Point(2, 3), Point(40.5f, 4), Point(6.3333f, 50.5f), Point(50.25f, 45.6667f)}) {
                 r.drawQuad(&t, Quad::make({}, Rect(at, whole.size), t.texCoordsOf(whole), white), BlendMode::Alpha);
             }
         }},
        {"scaled up and down, whole and in part",
         [&](Renderer& r, Texture& t) {
             r.drawQuad(&t, Quad::make({}, Rect(1.2f, 2, 70.8f, 33.5f), t.texCoordsOf(whole), white), BlendMode::Alpha);
             r.drawQuad(&t, Quad::make({}, Rect(19.2f, 40, 13.6f, 16), t.texCoordsOf(part), {200, 220, 255, 230}),
                        BlendMode::Alpha);
             r.drawQuad(&t, Quad::make({}, Rect(40, 40, 51, 50), t.texCoordsOf(part), white), BlendMode::Additive);
         }},
        {"mirrored",
         [&](Renderer& r, Texture& t) {
             r.drawQuad(&t, Quad::make({}, Rect(10, 10, kWide, kHigh), t.texCoordsOf(whole), white, true, false),
                        BlendMode::Alpha);
             r.drawQuad(&t, Quad::make({}, Rect(45, 50, 40, 30), t.texCoordsOf(whole), white, false, true),
                        BlendMode::Alpha);
         }},
        {"turned, unscaled and scaled, blended and added",
         [&](Renderer& r, Texture& t) {
             // A quarter and a half turn put the samples on the picture's pixel edges.
             for (float degrees : {30.0f, 90.0f, 180.0f}) {
                 r.drawQuad(&t,
                            Quad::make(turned(degrees, {48, 48}), Rect(-14.5f, -13, kWide, kHigh), t.texCoordsOf(whole),
                                       white),
                            BlendMode::Alpha);
             }
             for (float degrees : {90.0f, 143.0f, 200.0f}) {
                 r.drawQuad(&t,
                            Quad::make(turned(degrees, {48, 48}), Rect(-40, -35, 80, 70), t.texCoordsOf(whole),
                                       {255, 255, 255, 180}),
                            BlendMode::Additive);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Size frame(kSide, kSide);
        const std::unique_ptr<Image> fromPage = drawWith(true, [&](Renderer& r) { c.draw(r, *onPage); }, frame);
        const std::unique_ptr<Image> fromAlone = drawWith(true, [&](Renderer& r) { c.draw(r, *alone); }, frame);
        ASSERT_NE(fromPage, nullptr);
        ASSERT_NE(fromAlone, nullptr);
        int differing = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (fromPage->getPixel(x, y) != fromAlone->getPixel(x, y) && differing++ == 0) {
                    ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
                }
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(SoftwareCanvasAgainstSdl, TheRasterizersCopiesGiveThePixelsBack)
{
    // Drawn by the rasterizer, a page's pixels live in its own copy only; the pixels, a
    // picture's opacity and a picture cut from the page later come back from it unchanged, and
    // stay once the renderer has gone.
    std::unique_ptr<Image> pixels = Image::filled(4, 2, 0xFF0000FFu);
    for (int y = 0; y < 2; ++y) {
        pixels->setPixel(2, y, 0x0000FF80u);
        pixels->setPixel(3, y, 0x0000FF80u);
    }
    const RefPtr<Texture> page = Texture::create(std::move(pixels), 1);
    const RefPtr<Texture> opaque = Texture::createRegion(page, 0, 0, 2, 2);
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(10, 10);
    renderer->setRasterizes(true);
    renderer->setView({10, 10}, {10, 10});
    renderer->beginFrame({0, 0, 0, 255});
    renderer->drawQuad(opaque.get(), Quad::make({}, Rect(0, 0, 10, 10), Rect(0, 0, 0.5f, 1), {255, 255, 255, 255}),
                       BlendMode::Alpha);
    renderer->captureNextFrame();
    renderer->endFrame();
    const std::unique_ptr<Image> frame = renderer->takeCapturedFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPixel(5, 5), 0xFF0000FFu);
    EXPECT_FALSE(Texture::createRegion(page, 1, 0, 2, 2)->isOpaque());
    EXPECT_TRUE(Texture::createRegion(page, 0, 0, 1, 2)->isOpaque());
    EXPECT_EQ(page->getImage().getPixel(3, 0), 0x0000FF80u);
    renderer.reset();
    EXPECT_EQ(page->getImage().getPixel(0, 1), 0xFF0000FFu);
    EXPECT_EQ(page->getImage().getPixel(3, 1), 0x0000FF80u);
}

TEST(SoftwareCanvasAgainstSdl, SwitchingDuringAFrameTakesEffectFromTheNext)
{
    // Asked in the middle of a frame, the switch waits for the frame's end: the picture drawn
    // after it is still drawn as a picture, and the next frame, drawn by the other, is the same.
    const RefPtr<Texture> green = Texture::create(Image::filled(2, 2, 0x00FF00FFu), 1);
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(20, 20);
    renderer->setView({20, 20}, {20, 20});
    for (const bool rasterizesFirst : {true, false}) {
        SCOPED_TRACE(rasterizesFirst ? "from the rasterizer to SDL" : "from SDL to the rasterizer");
        renderer->setRasterizes(rasterizesFirst);
        for (int frame = 0; frame < 2; ++frame) {
            renderer->beginFrame({0, 0, 255, 255});
            renderer->drawQuad(nullptr, Quad::solid({}, Rect(0, 0, 10, 20), {255, 0, 0, 255}), BlendMode::Alpha);
            if (frame == 0) {
                renderer->setRasterizes(!rasterizesFirst);
                EXPECT_EQ(renderer->rasterizes(), !rasterizesFirst);
            }
            renderer->drawQuad(green.get(), Quad::make({}, Rect(10, 0, 10, 20), Rect(0, 0, 1, 1), {255, 255, 255, 255}),
                               BlendMode::Alpha);
            renderer->captureNextFrame();
            renderer->endFrame();
            const std::unique_ptr<Image> picture = renderer->takeCapturedFrame();
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->getPixel(5, 10), 0xFF0000FFu);
            EXPECT_EQ(picture->getPixel(15, 10), 0x00FF00FFu);
        }
    }
}

} // namespace
} // namespace gfx
