#pragma once

// The inner loops of SoftwareCanvas: one row's run of pixels of one triangle, for each way of
// sampling the picture and each blend mode. Private to the canvas's source.

#include "Engine/Render/SoftwareCanvas.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace gfx::canvas {

// x / 255 truncated, exact for every product of two 0..255 values.
constexpr std::uint32_t div255(std::uint32_t x)
{
    return (x + 1 + (x >> 8)) >> 8;
}

// What stays the same over a quad: the picture, the rectangle of it the quad shows (whole
// pixels, inclusive; samples are clamped to it) and the colour when every corner has the same.
struct SpanSource {
    const CanvasPicture* picture = nullptr;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    Color4B color;
};

// One run of pixels: where it starts on the canvas and how many, and at its first pixel's centre
// the picture coordinates (pixels, 16.16 fixed point) and the colour (0..255, 16.16), with their
// steps from one pixel to the next.
struct Span {
    std::uint32_t* out = nullptr;
    int count = 0;
    std::int32_t u = 0, v = 0, du = 0, dv = 0;
    std::int32_t r = 0, g = 0, b = 0, a = 0;
    std::int32_t dr = 0, dg = 0, db = 0, da = 0;
};

using SpanFunction = void (*)(const SpanSource&, Span);

// --- Samplers: the picture's pixel (0xAARRGGBB) for a span's i-th pixel. ---

// No picture: white, so that the colour is the fill.
struct SolidSampler {
    explicit SolidSampler(const SpanSource&, const Span&) {}
    [[gnu::always_inline]] std::uint32_t at(const SpanSource&, Span&) const { return 0xFFFFFFFFu; }
};

// An upright, unscaled picture: pixel for pixel along one row, read straight from it.
struct ExactSampler {
    const std::uint32_t* row;
    explicit ExactSampler(const SpanSource& source, const Span& span)
        : row(source.picture->getRow(std::clamp(span.v >> 16, source.minY, source.maxY)) + (span.u >> 16))
    {
    }
};

// The pixel whose square holds the sample point.
struct NearestSampler {
    explicit NearestSampler(const SpanSource&, const Span&) {}
    [[gnu::always_inline]] std::uint32_t at(const SpanSource& source, Span& span) const
    {
        const int x = std::clamp(span.u >> 16, source.minX, source.maxX);
        const int y = std::clamp(span.v >> 16, source.minY, source.maxY);
        span.u += span.du;
        span.v += span.dv;
        return source.picture->getRow(y)[x];
    }
};

// The four pixels around the sample point (coordinates already less half a pixel), mixed with
// 7-bit weights, the column pair first, then across; each channel truncated, as SDL's scaler.
// Both pixels of a row go in one vector (see the vectors below). It serves upright quads only,
// whose runs keep to one row of the picture, so the two rows and their weight are found once.
struct BilinearSampler {
    const std::uint32_t* row0;
    const std::uint32_t* row1;
    std::uint16_t fy;
    explicit BilinearSampler(const SpanSource& source, const Span& span)
        : row0(source.picture->getRow(std::clamp(span.v >> 16, source.minY, source.maxY))),
          row1(source.picture->getRow(std::clamp((span.v >> 16) + 1, source.minY, source.maxY))),
          fy(std::uint16_t(std::uint32_t(span.v) >> 9 & 127))
    {
    }
    [[gnu::always_inline]] std::uint32_t at(const SpanSource& source, Span& span) const;
};

// --- Colours: the modulation of a span's i-th pixel. ---

// One colour over the quad. `kTinted` is false when it is white, which leaves the picture's
// colours as they are.
template <bool Tinted>
struct ConstantColor {
    static constexpr bool kTinted = Tinted;
    std::uint32_t r, g, b, a;
    explicit ConstantColor(const SpanSource& source, const Span&)
        : r(source.color.r), g(source.color.g), b(source.color.b), a(source.color.a)
    {
    }
    void step() {}
};

// The corners' colours interpolated across the quad.
struct InterpolatedColor {
    static constexpr bool kTinted = true;
    std::uint32_t r = 0, g = 0, b = 0, a = 0;
    Span& span;
    explicit InterpolatedColor(const SpanSource&, Span& s) : span(s) { load(); }
    [[gnu::always_inline]] void load()
    {
        r = std::uint32_t(std::clamp(span.r >> 16, 0, 255));
        g = std::uint32_t(std::clamp(span.g >> 16, 0, 255));
        b = std::uint32_t(std::clamp(span.b >> 16, 0, 255));
        a = std::uint32_t(std::clamp(span.a >> 16, 0, 255));
    }
    [[gnu::always_inline]] void step()
    {
        span.r += span.dr;
        span.g += span.dg;
        span.b += span.db;
        span.a += span.da;
        load();
    }
};

// --- Blenders: a modulated source pixel onto the canvas's. ---
//
// Two channels at a time, in the 16-bit halves of a word (0x00RR00BB, 0x00AA00GG): a product
// of two channels and the sums below stay inside their half, so the exact division by 255 works
// on both halves at once.

constexpr std::uint32_t kLanes = 0x00FF00FFu;

// Each half of `x` (at most 255 x 255) divided by 255, truncated.
[[gnu::always_inline]] inline std::uint32_t div255Lanes(std::uint32_t x)
{
    return ((x + 0x00010001u + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// Each half of `x` (at most 510) held at 255.
[[gnu::always_inline]] inline std::uint32_t saturateLanes(std::uint32_t x)
{
    const std::uint32_t over = x & 0x01000100u;
    return (x | (over - (over >> 8))) & kLanes;
}

// `source` (straight alpha) tinted by `colors`, then drawn onto `destination` as SDL's blitter
// does: colour x tint / 255 and alpha x opacity / 255; for blending, the colour premultiplied
// by that alpha; then copied, laid over (destination x (255 - alpha) / 255 added) or added.
template <CanvasBlend Blend, class Colors>
[[gnu::always_inline]] inline std::uint32_t blend(std::uint32_t source, const Colors& colors, std::uint32_t destination)
{
    const std::uint32_t sa = div255((source >> 24) * colors.a);
    std::uint32_t rb = source & kLanes;
    std::uint32_t g = source >> 8 & 255;
    if constexpr (Colors::kTinted) {
        rb = div255(((rb >> 16) * colors.r)) << 16 | div255((rb & 255) * colors.b);
        g = div255(g * colors.g);
    }
    if constexpr (Blend == CanvasBlend::Copy) {
        return sa << 24 | rb | g << 8;
    } else {
        rb = div255Lanes(rb * sa);
        g = div255(g * sa);
        if constexpr (Blend == CanvasBlend::Alpha) {
            const std::uint32_t keep = 255 - sa;
            const std::uint32_t keptRb = div255Lanes((destination & kLanes) * keep);
            const std::uint32_t keptAg = div255Lanes((destination >> 8 & kLanes) * keep);
            return ((sa << 16 | g) + keptAg) << 8 | (rb + keptRb);
        } else {
            const std::uint32_t sumRb = saturateLanes(rb + (destination & kLanes));
            const std::uint32_t sumG = std::min(g + (destination >> 8 & 255), 255u);
            return (destination & 0xFF000000u) | sumG << 8 | sumRb;
        }
    }
}

// --- Several pixels at a time: two, each channel in a 16-bit lane of a vector. ---
//
// The vectors are the compiler's own (GCC and Clang), so the same code is SSE2 on a desktop and
// NEON on a phone. Lanes are in memory order, which for 0xAARRGGBB on a little-endian machine is
// blue, green, red, alpha.

static_assert(std::endian::native == std::endian::little, "lanes are laid out for little-endian pixels");

using Bytes8 = std::uint8_t __attribute__((vector_size(8)));
using Lanes8 = std::uint16_t __attribute__((vector_size(16)));

constexpr int kVectorPixels = 2;

[[gnu::always_inline]] inline Lanes8 div255(Lanes8 x)
{
    return (x + 1 + (x >> 8)) >> 8;
}

[[gnu::always_inline]] inline Lanes8 load(const std::uint32_t* pixels)
{
    Bytes8 bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes8);
}

[[gnu::always_inline]] inline void store(std::uint32_t* pixels, Lanes8 lanes)
{
    const Bytes8 bytes = __builtin_convertvector(lanes, Bytes8);
    std::memcpy(pixels, &bytes, sizeof bytes);
}

// Every lane of a pixel set to its alpha.
[[gnu::always_inline]] inline Lanes8 alphas(Lanes8 x)
{
    return __builtin_shufflevector(x, x, 3, 3, 3, 3, 7, 7, 7, 7);
}

constexpr Lanes8 kAlphaLanes = {0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};

// The lanes of `alpha` where alpha goes, the rest from `colour`.
[[gnu::always_inline]] inline Lanes8 withAlpha(Lanes8 colour, Lanes8 alpha)
{
    return (colour & ~kAlphaLanes) | (alpha & kAlphaLanes);
}

[[gnu::always_inline]] inline Lanes8 pair(std::uint32_t left, std::uint32_t right)
{
    const std::uint64_t both = std::uint64_t(right) << 32 | left;
    Bytes8 bytes;
    std::memcpy(&bytes, &both, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes8);
}

[[gnu::always_inline]] inline std::uint32_t BilinearSampler::at(const SpanSource& source, Span& span) const
{
    const int x = span.u >> 16;
    const std::uint16_t fx = std::uint16_t(std::uint32_t(span.u) >> 9 & 127);
    span.u += span.du;
    const int x0 = std::clamp(x, source.minX, source.maxX), x1 = std::clamp(x + 1, source.minX, source.maxX);
    // Down each column, then across.
    const Lanes8 columns = (pair(row0[x0], row0[x1]) * std::uint16_t(128 - fy) + pair(row1[x0], row1[x1]) * fy) >> 7;
    const std::uint16_t left = std::uint16_t(128 - fx);
    const Lanes8 across = {left, left, left, left, fx, fx, fx, fx};
    const Lanes8 weighted = columns * across;
    const Lanes8 mixed = (weighted + __builtin_shufflevector(weighted, weighted, 4, 5, 6, 7, 0, 1, 2, 3)) >> 7;
    const Bytes8 bytes = __builtin_convertvector(mixed, Bytes8);
    std::uint32_t pixel;
    std::memcpy(&pixel, &bytes, sizeof pixel);
    return pixel;
}

// blend() for two pixels, with one colour for both.
template <CanvasBlend Blend, bool Tinted, bool Faded>
[[gnu::always_inline]] inline Lanes8 blendTwo(Lanes8 source, Lanes8 tint, Lanes8 opacity, Lanes8 destination)
{
    Lanes8 sa = alphas(source);
    if constexpr (Faded) {
        sa = div255(sa * opacity);
    }
    if constexpr (Tinted) {
        source = div255(source * tint);
    }
    if constexpr (Blend == CanvasBlend::Copy) {
        return withAlpha(source, sa);
    } else {
        const Lanes8 premultiplied = withAlpha(div255(source * sa), sa);
        if constexpr (Blend == CanvasBlend::Alpha) {
            return premultiplied + div255(destination * (255 - sa));
        } else {
            const Lanes8 sum = premultiplied + destination;
            const Lanes8 over = Lanes8(sum > 255);
            return withAlpha((sum & ~over) | (255 & over), destination);
        }
    }
}

// `count` pixels of `source` onto `out`, tinted by `colors` (one colour for all), at `Faded`
// when the opacity is below full.
template <CanvasBlend Blend, bool Faded, class Colors>
[[gnu::always_inline]] inline void blendRun(const std::uint32_t* source, std::uint32_t* out, int count,
                                            const Colors& colors)
{
    const std::uint16_t b = std::uint16_t(colors.b), g = std::uint16_t(colors.g), r = std::uint16_t(colors.r);
    const Lanes8 tint = {b, g, r, 255, b, g, r, 255};
    const Lanes8 opacity = Lanes8{} + std::uint16_t(colors.a);
    int i = 0;
    for (; i + kVectorPixels <= count; i += kVectorPixels) {
        store(out + i, blendTwo<Blend, Colors::kTinted, Faded>(load(source + i), tint, opacity, load(out + i)));
    }
    for (; i < count; ++i) {
        out[i] = blend<Blend>(source[i], colors, out[i]);
    }
}

// Pixels looked at together to find what a stretch of them needs: nothing (all transparent),
// a copy (all opaque, drawn over in white at full opacity) or blending.
constexpr int kGroupPixels = 8;

template <CanvasBlend Blend, class Colors>
[[gnu::always_inline]] inline void blendChunk(const std::uint32_t* texels, std::uint32_t* out, int count,
                                              const Colors& colors)
{
    if constexpr (Blend == CanvasBlend::Copy) {
        blendRun<Blend, false>(texels, out, count, colors);
    } else {
        const bool faded = colors.a != 255;
        const bool copiesOpaque = Blend == CanvasBlend::Alpha && !Colors::kTinted && !faded;
        for (int start = 0; start < count; start += kGroupPixels) {
            const int n = std::min(kGroupPixels, count - start);
            std::uint32_t any = 0, all = 0xFFFFFFFFu;
            for (int j = 0; j < n; ++j) {
                any |= texels[start + j];
                all &= texels[start + j];
            }
            if (any < 0x01000000u) {
                continue;
            }
            if (copiesOpaque && all >= 0xFF000000u) {
                std::memcpy(out + start, texels + start, std::size_t(n) * sizeof(std::uint32_t));
            } else if (faded) {
                blendRun<Blend, true>(texels + start, out + start, n, colors);
            } else {
                blendRun<Blend, false>(texels + start, out + start, n, colors);
            }
        }
    }
}

constexpr int kChunkPixels = 64;

template <class Sampler, class Colors, CanvasBlend Blend>
void drawSpan(const SpanSource& source, Span span)
{
    Sampler sampler(source, span);
    Colors colors(source, span);
    std::uint32_t* out = span.out;
    if constexpr (std::is_same_v<Colors, InterpolatedColor>) {
        for (int i = 0; i < span.count; ++i) {
            out[i] = blend<Blend>(sampler.at(source, span), colors, out[i]);
            colors.step();
        }
    } else {
        if (colors.a == 0 && Blend != CanvasBlend::Copy) {
            return; // nothing to add
        }
        // In chunks: the picture's pixels first (an unscaled picture's straight from its row),
        // then blended several at a time.
        std::uint32_t sampled[kChunkPixels];
        for (int start = 0; start < span.count; start += kChunkPixels) {
            const int n = std::min(kChunkPixels, span.count - start);
            const std::uint32_t* texels = sampled;
            if constexpr (std::is_same_v<Sampler, ExactSampler>) {
                texels = sampler.row + start;
            } else {
                for (int j = 0; j < n; ++j) {
                    sampled[j] = sampler.at(source, span);
                }
            }
            blendChunk<Blend>(texels, out + start, n, colors);
        }
    }
}

// An upright, unscaled picture copied in white at full opacity: its rows as they are.
inline void copyRow(const SpanSource& source, Span span)
{
    const ExactSampler sampler(source, span);
    std::memcpy(span.out, sampler.row, std::size_t(span.count) * sizeof(std::uint32_t));
}

} // namespace gfx::canvas
