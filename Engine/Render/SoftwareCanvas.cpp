#include "Engine/Render/SoftwareCanvas.h"

#include "Engine/Render/CanvasSpans.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace gfx {

using canvas::Span;
using canvas::SpanFunction;
using canvas::SpanSource;

CanvasPicture::CanvasPicture(int width, int height, std::vector<std::uint32_t> pixels)
    : mWidth(width), mHeight(height), mPixels(std::move(pixels))
{
    mPixels.resize(std::size_t(width) * std::size_t(height));
}

bool CanvasPicture::isOpaque(int x, int y, int width, int height) const
{
    for (int row = y; row < y + height; ++row) {
        const std::uint32_t* pixel = getRow(row) + x;
        if (!std::all_of(pixel, pixel + width, [](std::uint32_t p) { return p >= 0xFF000000u; })) {
            return false;
        }
    }
    return true;
}

SoftwareCanvas::SoftwareCanvas(std::uint32_t* pixels, int width, int height, int pitch)
    : mPixels(reinterpret_cast<std::uint8_t*>(pixels)), mWidth(width), mHeight(height), mPitch(pitch),
      mClipRight(width), mClipBottom(height)
{
}

void SoftwareCanvas::setClip(int x, int y, int width, int height)
{
    mClipLeft = std::clamp(x, 0, mWidth);
    mClipTop = std::clamp(y, 0, mHeight);
    mClipRight = std::clamp(x + width, mClipLeft, mWidth);
    mClipBottom = std::clamp(y + height, mClipTop, mHeight);
}

namespace {

std::uint32_t packed(Color4B c)
{
    return std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
}

} // namespace

void SoftwareCanvas::clear(Color4B outside, Color4B inside)
{
    fillRows(outside, &inside);
}

void SoftwareCanvas::clearOutsideClip(Color4B outside)
{
    fillRows(outside, nullptr);
}

void SoftwareCanvas::fillRows(Color4B outside, const Color4B* inside)
{
    const std::uint32_t bar = packed(outside);
    for (int y = 0; y < mHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(mPixels + std::size_t(y) * std::size_t(mPitch));
        if (y < mClipTop || y >= mClipBottom) {
            std::fill(row, row + mWidth, bar);
            continue;
        }
        std::fill(row, row + mClipLeft, bar);
        if (inside != nullptr) {
            std::fill(row + mClipLeft, row + mClipRight, packed(*inside));
        }
        std::fill(row + mClipRight, row + mWidth, bar);
    }
}

namespace {

// A corner with its picture coordinates in pixels and its colour as numbers.
struct Corner {
    double x, y;
    double u, v;
    std::array<double, 4> rgba;
};

// How a quantity (picture coordinate or colour channel) changes across the canvas in one triangle.
struct Gradient {
    double atOrigin, perX, perY; // its value at the first corner, and its change per pixel
    double at(double x, double y, const Corner& origin) const
    {
        return atOrigin + perX * (x - origin.x) + perY * (y - origin.y);
    }
};

struct TriangleGradients {
    Gradient u, v;
    std::array<Gradient, 4> rgba;
};

constexpr double kFixed = 65536.0;

std::int32_t toFixed(double value)
{
    return std::int32_t(std::floor(std::clamp(value * kFixed, -2147483000.0, 2147483000.0) + 0.5));
}

// `value` (pixels from `origin`, a whole pixel of the picture) as a picture coordinate in 16.16
// fixed point. The origin is added as a whole number after rounding, so a picture on an atlas
// page samples exactly as it does alone: only where the picture lies differs, never a rounding.
std::int32_t toFixed(double value, int origin)
{
    constexpr double kLimit = 1 << 29; // with any picture's origin still inside 32 bits
    const std::int64_t local = std::int64_t(std::floor(std::clamp(value, -kLimit, kLimit) * kFixed + 0.5));
    return std::int32_t(std::clamp<std::int64_t>(local + std::int64_t(origin) * 65536, INT32_MIN, INT32_MAX));
}

// The x where the edge from `p` to `q` crosses the row centre `y`. Both triangles sharing an
// edge order its ends the same way, so they find exactly the same x.
double edgeX(const Corner& p, const Corner& q, double y)
{
    const Corner& top = std::tie(p.y, p.x) < std::tie(q.y, q.x) ? p : q;
    const Corner& bottom = &top == &p ? q : p;
    return top.x + (y - top.y) * (bottom.x - top.x) / (bottom.y - top.y);
}

// The first pixel whose centre is at or past `edge`.
int firstCentreFrom(double edge)
{
    // Far outside any canvas, so that the conversion cannot overflow.
    constexpr double kFar = 1 << 24;
    return int(std::ceil(std::clamp(edge, -kFar, kFar) - 0.5));
}

// Everything a quad's rows need, chosen once for the quad.
struct QuadDrawing {
    SpanSource source;
    SpanFunction function;
    SpanFunction exactFallback; // for a run an unscaled copy cannot serve (outside its rectangle)
    bool exact;                 // the function reads one picture row pixel for pixel
    bool interpolatesColor;
    double sampleOffset; // subtracted from picture coordinates: half a pixel for bilinear filtering
    int originX, originY; // the picture pixel the corners' coordinates are counted from
};

class TriangleRasterizer {
public:
    TriangleRasterizer(const QuadDrawing& drawing, std::uint8_t* pixels, int pitch, int clipLeft, int clipTop,
                       int clipRight, int clipBottom)
        : mDrawing(drawing), mPixels(pixels), mPitch(pitch), mClipLeft(clipLeft), mClipTop(clipTop),
          mClipRight(clipRight), mClipBottom(clipBottom)
    {
    }

    // An upright quad from `topLeft` to `bottomRight`: the pixels both its triangles would draw,
    // one run a row.
    void drawRectangle(const Corner& topLeft, const Corner& bottomRight, const Corner& bottomLeft) const
    {
        TriangleGradients g = gradients(bottomLeft, bottomRight, topLeft);
        const int firstRow = std::max(firstCentreFrom(std::min(topLeft.y, bottomRight.y)), mClipTop);
        const int endRow = std::min(firstCentreFrom(std::max(topLeft.y, bottomRight.y)), mClipBottom);
        const int first = std::max(firstCentreFrom(std::min(topLeft.x, bottomRight.x)), mClipLeft);
        const int end = std::min(firstCentreFrom(std::max(topLeft.x, bottomRight.x)), mClipRight);
        if (first >= end) {
            return;
        }
        for (int row = firstRow; row < endRow; ++row) {
            drawRun(row, first, end, bottomLeft, g);
        }
    }

    TriangleGradients gradients(const Corner& c0, const Corner& c1, const Corner& c2) const
    {
        const double det = (c1.x - c0.x) * (c2.y - c0.y) - (c2.x - c0.x) * (c1.y - c0.y);
        const auto gradient = [&](double q0, double q1, double q2) {
            return Gradient{q0, ((q1 - q0) * (c2.y - c0.y) - (q2 - q0) * (c1.y - c0.y)) / det,
                            ((q2 - q0) * (c1.x - c0.x) - (q1 - q0) * (c2.x - c0.x)) / det};
        };
        TriangleGradients g{gradient(c0.u, c1.u, c2.u), gradient(c0.v, c1.v, c2.v), {}};
        if (mDrawing.interpolatesColor) {
            for (std::size_t k = 0; k < 4; ++k) {
                g.rgba[k] = gradient(c0.rgba[k], c1.rgba[k], c2.rgba[k]);
            }
        }
        return g;
    }

    void draw(const Corner& c0, const Corner& c1, const Corner& c2) const
    {
        const double det = (c1.x - c0.x) * (c2.y - c0.y) - (c2.x - c0.x) * (c1.y - c0.y);
        if (det == 0 || !std::isfinite(det)) {
            return;
        }
        const TriangleGradients g = gradients(c0, c1, c2);

        std::array<const Corner*, 3> byY{&c0, &c1, &c2};
        std::sort(byY.begin(), byY.end(), [](const Corner* a, const Corner* b) { return a->y < b->y; });
        const Corner& top = *byY[0];
        const Corner& middle = *byY[1];
        const Corner& bottom = *byY[2];
        const int firstRow = std::max(firstCentreFrom(top.y), mClipTop);
        const int endRow = std::min(firstCentreFrom(bottom.y), mClipBottom);
        for (int row = firstRow; row < endRow; ++row) {
            const double y = row + 0.5;
            const double longX = edgeX(top, bottom, y);
            const double shortX = y < middle.y ? edgeX(top, middle, y) : edgeX(middle, bottom, y);
            const int first = std::max(firstCentreFrom(std::min(longX, shortX)), mClipLeft);
            const int end = std::min(firstCentreFrom(std::max(longX, shortX)), mClipRight);
            if (first < end) {
                drawRun(row, first, end, c0, g);
            }
        }
    }

private:
    void drawRun(int row, int first, int end, const Corner& origin, const TriangleGradients& g) const
    {
        const double x = first + 0.5, y = row + 0.5;
        Span span;
        span.out = reinterpret_cast<std::uint32_t*>(mPixels + std::size_t(row) * std::size_t(mPitch)) + first;
        span.count = end - first;
        span.u = toFixed(g.u.at(x, y, origin) - mDrawing.sampleOffset, mDrawing.originX);
        span.v = toFixed(g.v.at(x, y, origin) - mDrawing.sampleOffset, mDrawing.originY);
        span.du = toFixed(g.u.perX);
        span.dv = toFixed(g.v.perX);
        if (mDrawing.interpolatesColor) {
            span.r = toFixed(g.rgba[0].at(x, y, origin));
            span.g = toFixed(g.rgba[1].at(x, y, origin));
            span.b = toFixed(g.rgba[2].at(x, y, origin));
            span.a = toFixed(g.rgba[3].at(x, y, origin));
            span.dr = toFixed(g.rgba[0].perX);
            span.dg = toFixed(g.rgba[1].perX);
            span.db = toFixed(g.rgba[2].perX);
            span.da = toFixed(g.rgba[3].perX);
        }
        SpanFunction function = mDrawing.function;
        if (mDrawing.exact) {
            const int firstColumn = span.u >> 16;
            const int row0 = span.v >> 16;
            const SpanSource& s = mDrawing.source;
            if (firstColumn < s.minX || firstColumn + span.count - 1 > s.maxX || row0 < s.minY || row0 > s.maxY) {
                function = mDrawing.exactFallback;
            }
        }
        function(mDrawing.source, span);
    }

    const QuadDrawing& mDrawing;
    std::uint8_t* mPixels;
    int mPitch;
    int mClipLeft, mClipTop, mClipRight, mClipBottom;
};

using namespace canvas;

template <class Sampler, class Colors>
constexpr std::array<SpanFunction, 3> kBlends{drawSpan<Sampler, Colors, CanvasBlend::Copy>,
                                              drawSpan<Sampler, Colors, CanvasBlend::Alpha>,
                                              drawSpan<Sampler, Colors, CanvasBlend::Additive>};

enum class Sampling { Solid, Exact, Nearest, Bilinear };

template <class Colors>
SpanFunction spanFunction(Sampling sampling, CanvasBlend blend)
{
    const std::size_t b = std::size_t(blend);
    switch (sampling) {
    case Sampling::Solid:
        return kBlends<SolidSampler, Colors>[b];
    case Sampling::Exact:
        return kBlends<ExactSampler, Colors>[b];
    case Sampling::Nearest:
        return kBlends<NearestSampler, Colors>[b];
    case Sampling::Bilinear:
        return kBlends<BilinearSampler, Colors>[b];
    }
    return nullptr;
}

SpanFunction spanFunction(Sampling sampling, Color4B color, bool interpolatesColor, CanvasBlend blend)
{
    if (interpolatesColor) {
        // The corners differ only on the triangle filler's path, which samples the nearest pixel.
        const std::size_t b = std::size_t(blend);
        return sampling == Sampling::Solid ? kBlends<SolidSampler, InterpolatedColor>[b]
                                           : kBlends<NearestSampler, InterpolatedColor>[b];
    }
    if (color.r == 255 && color.g == 255 && color.b == 255) {
        return spanFunction<ConstantColor<false>>(sampling, blend);
    }
    return spanFunction<ConstantColor<true>>(sampling, blend);
}

constexpr double kSnap = 1.0 / 512; // below anything that changes which pixel is drawn or sampled

bool near(double a, double b)
{
    return std::abs(a - b) < kSnap;
}

// `t` moved onto the nearest whole or half pixel when within `kSnap` of it. Texture coordinates
// come as floats of 0..1 across the whole source, an atlas page or the picture alone; multiplied
// back, the same edge lands a few millionths of a pixel off its pixel, and off by a different
// amount on a page than alone, which would be enough to change a sample at a boundary.
double snapped(double t)
{
    const double half = std::round(t * 2) / 2;
    return near(t, half) ? half : t;
}

// The first and the last pixel (0..size-1) of the picture a quad showing `low` to `high` of it
// (in its pixels) takes its samples from.
int firstPixelFrom(double low, int size)
{
    return int(std::floor(std::clamp(low + kSnap, 0.0, double(size - 1))));
}

int lastPixelTo(double high, int first, int size)
{
    return int(std::ceil(std::clamp(high - kSnap, double(first + 1), double(size)))) - 1;
}

} // namespace

bool SoftwareCanvas::coversClip(const CanvasVertex& bottomLeft, const CanvasVertex& bottomRight,
                                const CanvasVertex& topLeft, const CanvasVertex& topRight) const
{
    const bool upright = near(bottomLeft.y, bottomRight.y) && near(topLeft.y, topRight.y) &&
                         near(bottomLeft.x, topLeft.x) && near(bottomRight.x, topRight.x);
    return upright && firstCentreFrom(std::min(topLeft.x, bottomRight.x)) <= mClipLeft &&
           firstCentreFrom(std::max(topLeft.x, bottomRight.x)) >= mClipRight &&
           firstCentreFrom(std::min(topLeft.y, bottomRight.y)) <= mClipTop &&
           firstCentreFrom(std::max(topLeft.y, bottomRight.y)) >= mClipBottom;
}

void SoftwareCanvas::drawQuad(const CanvasPicture* picture, const CanvasVertex& bottomLeft,
                              const CanvasVertex& bottomRight, const CanvasVertex& topLeft,
                              const CanvasVertex& topRight, CanvasBlend blend)
{
    // The picture's coordinates in its pixels, counted from the top left pixel of the rectangle
    // the quad shows, so that what they were measured across (a page, or the picture alone)
    // drops out.
    const double width = picture != nullptr ? picture->getWidth() : 0;
    const double height = picture != nullptr ? picture->getHeight() : 0;
    for (const CanvasVertex* c : {&bottomLeft, &bottomRight, &topLeft, &topRight}) {
        if (!std::isfinite(c->x) || !std::isfinite(c->y) || !std::isfinite(c->u * width) ||
            !std::isfinite(c->v * height)) {
            return; // a transform gone to infinity or NaN draws nothing rather than anything
        }
    }
    int originX = 0, originY = 0;
    if (picture != nullptr) {
        const float lowU = std::min({bottomLeft.u, bottomRight.u, topLeft.u, topRight.u});
        const float lowV = std::min({bottomLeft.v, bottomRight.v, topLeft.v, topRight.v});
        originX = firstPixelFrom(lowU * width, picture->getWidth());
        originY = firstPixelFrom(lowV * height, picture->getHeight());
    }
    const auto corner = [&](const CanvasVertex& c) {
        const Color4B& k = c.color;
        return Corner{c.x, c.y, snapped(c.u * width - originX), snapped(c.v * height - originY),
                      {double(k.r), double(k.g), double(k.b), double(k.a)}};
    };
    const Corner bl = corner(bottomLeft), br = corner(bottomRight), tl = corner(topLeft), tr = corner(topRight);

    QuadDrawing drawing{};
    drawing.source.picture = picture;
    drawing.source.color = bottomLeft.color;
    drawing.interpolatesColor = !(bottomLeft.color == bottomRight.color && bottomLeft.color == topLeft.color &&
                                  bottomLeft.color == topRight.color);
    drawing.originX = originX;
    drawing.originY = originY;

    // Upright: the quad's sides follow the canvas's axes and so do the picture's.
    const bool upright = near(bl.y, br.y) && near(tl.y, tr.y) && near(bl.x, tl.x) && near(br.x, tr.x) &&
                         near(bl.v, br.v) && near(tl.v, tr.v) && near(bl.u, tl.u) && near(br.u, tr.u);
    Sampling sampling = Sampling::Solid;
    if (picture != nullptr) {
        // The rectangle of the picture the quad shows, in whole pixels.
        const double highU = std::max({bl.u, br.u, tl.u, tr.u}), highV = std::max({bl.v, br.v, tl.v, tr.v});
        drawing.source.minX = originX;
        drawing.source.maxX = lastPixelTo(originX + highU, originX, picture->getWidth());
        drawing.source.minY = originY;
        drawing.source.maxY = lastPixelTo(originY + highV, originY, picture->getHeight());

        if (!upright || drawing.interpolatesColor) {
            sampling = Sampling::Nearest;
        } else {
            // Unscaled, it is copied pixel for pixel wherever it lands, as SDL's blit does.
            const bool unscaled = near(br.x - bl.x, br.u - bl.u) && near(bl.y - tl.y, bl.v - tl.v);
            sampling = unscaled ? Sampling::Exact : Sampling::Bilinear;
        }
    }
    drawing.exact = sampling == Sampling::Exact;
    drawing.sampleOffset = sampling == Sampling::Bilinear ? 0.5 : 0.0;
    drawing.function = spanFunction(sampling, drawing.source.color, drawing.interpolatesColor, blend);
    drawing.exactFallback = spanFunction(Sampling::Nearest, drawing.source.color, drawing.interpolatesColor, blend);
    if (drawing.exact && blend == CanvasBlend::Copy && bottomLeft.color == Color4B{255, 255, 255, 255}) {
        drawing.function = copyRow;
    }

    const TriangleRasterizer rasterizer(drawing, mPixels, mPitch, mClipLeft, mClipTop, mClipRight, mClipBottom);
    if (upright && !drawing.interpolatesColor && !near(bl.x, br.x) && !near(bl.y, tl.y)) {
        rasterizer.drawRectangle(tl, br, bl);
        return;
    }
    rasterizer.draw(bl, br, tl);
    rasterizer.draw(tl, br, tr);
}

} // namespace gfx
