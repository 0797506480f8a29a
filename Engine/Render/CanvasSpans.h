#pragma once

// The inner loops of SoftwareCanvas: one row's run of pixels of one triangle, for each way of
// sampling the picture and each blend mode. Private to the canvas's source.

#include "Engine/Render/SoftwareCanvas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// An upright, unscaled picture: pixel for pixel along one row.
struct ExactSampler {
    const std::uint32_t* row;
    explicit ExactSampler(const SpanSource& source, const Span& span)
        : row(source.picture->getRow(std::clamp(span.v >> 16, source.minY, source.maxY)) + (span.u >> 16))
    {
    }
    [[gnu::always_inline]] std::uint32_t at(const SpanSource&, Span&) { return *row++; }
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
struct BilinearSampler {
    explicit BilinearSampler(const SpanSource&, const Span&) {}

    [[gnu::always_inline]] static std::uint32_t mix(std::uint32_t p0, std::uint32_t p1, std::uint32_t f1)
    {
        const std::uint32_t f0 = 128 - f1;
        const std::uint32_t rb = (((p0 & 0x00FF00FFu) * f0 + (p1 & 0x00FF00FFu) * f1) >> 7) & 0x00FF00FFu;
        const std::uint32_t ag = (((p0 >> 8 & 0x00FF00FFu) * f0 + (p1 >> 8 & 0x00FF00FFu) * f1) << 1) & 0xFF00FF00u;
        return rb | ag;
    }

    [[gnu::always_inline]] std::uint32_t at(const SpanSource& source, Span& span) const
    {
        const int x = span.u >> 16, y = span.v >> 16;
        const std::uint32_t fx = std::uint32_t(span.u) >> 9 & 127, fy = std::uint32_t(span.v) >> 9 & 127;
        span.u += span.du;
        span.v += span.dv;
        const int x0 = std::clamp(x, source.minX, source.maxX), x1 = std::clamp(x + 1, source.minX, source.maxX);
        const std::uint32_t* row0 = source.picture->getRow(std::clamp(y, source.minY, source.maxY));
        const std::uint32_t* row1 = source.picture->getRow(std::clamp(y + 1, source.minY, source.maxY));
        return mix(mix(row0[x0], row1[x0], fy), mix(row0[x1], row1[x1], fy), fx);
    }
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

template <class Sampler, class Colors, CanvasBlend Blend>
void drawSpan(const SpanSource& source, Span span)
{
    Sampler sampler(source, span);
    Colors colors(source, span);
    std::uint32_t* out = span.out;
    for (int i = 0; i < span.count; ++i) {
        const std::uint32_t texel = sampler.at(source, span);
        if constexpr (Blend == CanvasBlend::Copy) {
            out[i] = blend<Blend>(texel, colors, out[i]);
        } else if (texel >= 0x01000000u) { // a transparent pixel leaves the canvas as it is
            if (Blend == CanvasBlend::Alpha && !Colors::kTinted && texel >= 0xFF000000u && colors.a == 255) {
                out[i] = texel; // an opaque one covers it
            } else {
                out[i] = blend<Blend>(texel, colors, out[i]);
            }
        }
        colors.step();
    }
}

// An upright, unscaled picture copied in white at full opacity: its rows as they are.
inline void copyRow(const SpanSource& source, Span span)
{
    const ExactSampler sampler(source, span);
    std::memcpy(span.out, sampler.row, std::size_t(span.count) * sizeof(std::uint32_t));
}

} // namespace gfx::canvas
