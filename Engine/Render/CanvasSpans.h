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
    std::uint32_t at(const SpanSource&, Span&) const { return 0xFFFFFFFFu; }
};

// An upright, unscaled picture: pixel for pixel along one row.
struct ExactSampler {
    const std::uint32_t* row;
    explicit ExactSampler(const SpanSource& source, const Span& span)
        : row(source.picture->getRow(std::clamp(span.v >> 16, source.minY, source.maxY)) + (span.u >> 16))
    {
    }
    std::uint32_t at(const SpanSource&, Span&) { return *row++; }
};

// The pixel whose square holds the sample point.
struct NearestSampler {
    explicit NearestSampler(const SpanSource&, const Span&) {}
    std::uint32_t at(const SpanSource& source, Span& span) const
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

    static std::uint32_t mix(std::uint32_t p0, std::uint32_t p1, std::uint32_t f1)
    {
        const std::uint32_t f0 = 128 - f1;
        const std::uint32_t rb = (((p0 & 0x00FF00FFu) * f0 + (p1 & 0x00FF00FFu) * f1) >> 7) & 0x00FF00FFu;
        const std::uint32_t ag = (((p0 >> 8 & 0x00FF00FFu) * f0 + (p1 >> 8 & 0x00FF00FFu) * f1) << 1) & 0xFF00FF00u;
        return rb | ag;
    }

    std::uint32_t at(const SpanSource& source, Span& span) const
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

struct ConstantColor {
    std::uint32_t r, g, b, a;
    explicit ConstantColor(const SpanSource& source, const Span&)
        : r(source.color.r), g(source.color.g), b(source.color.b), a(source.color.a)
    {
    }
    void step() {}
};

// The corners' colours interpolated across the quad.
struct InterpolatedColor {
    std::uint32_t r = 0, g = 0, b = 0, a = 0;
    Span& span;
    explicit InterpolatedColor(const SpanSource&, Span& s) : span(s) { load(); }
    void load()
    {
        r = std::uint32_t(std::clamp(span.r >> 16, 0, 255));
        g = std::uint32_t(std::clamp(span.g >> 16, 0, 255));
        b = std::uint32_t(std::clamp(span.b >> 16, 0, 255));
        a = std::uint32_t(std::clamp(span.a >> 16, 0, 255));
    }
    void step()
    {
        span.r += span.dr;
        span.g += span.dg;
        span.b += span.db;
        span.a += span.da;
        load();
    }
};

// --- Blenders: a modulated source pixel onto the canvas's. ---

template <CanvasBlend Blend>
inline std::uint32_t blend(std::uint32_t source, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a,
                           std::uint32_t destination)
{
    const std::uint32_t sa = div255((source >> 24) * a);
    std::uint32_t sr = div255((source >> 16 & 255) * r);
    std::uint32_t sg = div255((source >> 8 & 255) * g);
    std::uint32_t sb = div255((source & 255) * b);
    if constexpr (Blend == CanvasBlend::Copy) {
        return sa << 24 | sr << 16 | sg << 8 | sb;
    } else {
        sr = div255(sr * sa);
        sg = div255(sg * sa);
        sb = div255(sb * sa);
        const std::uint32_t dr = destination >> 16 & 255, dg = destination >> 8 & 255, db = destination & 255;
        const std::uint32_t da = destination >> 24;
        if constexpr (Blend == CanvasBlend::Alpha) {
            const std::uint32_t keep = 255 - sa;
            return (sa + div255(da * keep)) << 24 | (sr + div255(dr * keep)) << 16 | (sg + div255(dg * keep)) << 8 |
                   (sb + div255(db * keep));
        } else {
            return da << 24 | std::min(sr + dr, 255u) << 16 | std::min(sg + dg, 255u) << 8 | std::min(sb + db, 255u);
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
        // A transparent pixel leaves the canvas as it is, blended or added.
        if (Blend == CanvasBlend::Copy || texel >= 0x01000000u) {
            out[i] = blend<Blend>(texel, colors.r, colors.g, colors.b, colors.a, out[i]);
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
