#pragma once

#include "Engine/Base/Color.h"

#include <cstdint>
#include <vector>

namespace gfx {

// A picture as the software canvas draws from it: 32-bit pixels 0xAARRGGBB (straight alpha),
// rows top to bottom without padding. The software renderer keeps its copy of every texture in
// this form, in the process's own memory, so it can also give the pixels back.
class CanvasPicture {
public:
    CanvasPicture(int width, int height, std::vector<std::uint32_t> pixels);

    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    const std::uint32_t* getRow(int y) const { return mPixels.data() + std::size_t(y) * std::size_t(mWidth); }
    std::uint32_t* getRow(int y) { return mPixels.data() + std::size_t(y) * std::size_t(mWidth); }
    // Whether every pixel of the rectangle (whole pixels inside the picture) is fully opaque.
    bool isOpaque(int x, int y, int width, int height) const;

private:
    int mWidth;
    int mHeight;
    std::vector<std::uint32_t> mPixels;
};

// How a quad's pixels land on the canvas.
enum class CanvasBlend {
    Copy,     // the modulated source replaces what is there
    Alpha,    // source over destination, straight alpha
    Additive, // colour x alpha added to the destination, saturating
};

// One corner of a quad on the canvas: `x`, `y` in canvas pixels (origin top left, y down);
// `u`, `v` 0..1 across the picture (origin top left); `color` multiplies the picture, or is the
// fill of a quad without one.
struct CanvasVertex {
    float x, y;
    float u, v;
    Color4B color;
};

// Draws quads straight into a 32-bit 0xAARRGGBB pixel buffer it borrows (the software renderer's
// output surface).
//
// A quad is the two triangles (bottomLeft, bottomRight, topLeft) and (topLeft, bottomRight,
// topRight). A pixel is drawn when its centre lies inside a triangle, a centre on an edge going
// to the triangle on the edge's right or lower side only, so the two triangles of a quad, and
// quads that share corners, meet without gaps and without pixels drawn twice.
//
// Pictures are sampled as SDL's software renderer samples them, so that frames look the same
// whichever draws them: an upright quad in one colour (SDL's blit) shows its picture pixel for
// pixel when it is not scaled and filtered bilinearly (edges clamped to the quad's own
// rectangle of the picture, so neighbours on an atlas page do not bleed in) when it is; any other
// quad (turned, or with corners of different colours: SDL's triangle filler) takes the nearest
// pixel, with the corners' colours interpolated across it. Picture coordinates are counted from
// the first pixel of the quad's rectangle, those within a hair of a whole or half pixel taken as
// it, so a picture on an atlas page is drawn exactly as the same picture alone. Colours and blending round as SDL's
// blitter does: each product of two 0..255 values is divided by 255 and truncated.
//
// Inner loops step the texture coordinates in fixed point along each row of a triangle, with no
// division and no choice of blend mode or sampler per pixel. Main thread only.
class SoftwareCanvas {
public:
    // `pixels` of `width` x `height`, `pitch` bytes from one row to the next; borrowed for the
    // canvas's life. The clip rectangle starts as the whole buffer.
    SoftwareCanvas(std::uint32_t* pixels, int width, int height, int pitch);

    // Limits drawing to the rectangle (canvas pixels, cut to the buffer).
    void setClip(int x, int y, int width, int height);
    // Fills the whole buffer with `outside` and the clip rectangle with `inside`, ignoring the
    // clip for the outside: the bars around a letterboxed frame and the frame's background.
    void clear(Color4B outside, Color4B inside);
    // Fills what lies outside the clip rectangle with `outside`.
    void clearOutsideClip(Color4B outside);
    // Whether drawing the quad as a copy would cover every pixel of the clip rectangle (an
    // upright quad containing it), so that what was there before does not matter.
    bool coversClip(const CanvasVertex& bottomLeft, const CanvasVertex& bottomRight, const CanvasVertex& topLeft,
                    const CanvasVertex& topRight) const;

    // Draws a quad showing `picture` (null: filled with the corners' colours).
    void drawQuad(const CanvasPicture* picture, const CanvasVertex& bottomLeft, const CanvasVertex& bottomRight,
                  const CanvasVertex& topLeft, const CanvasVertex& topRight, CanvasBlend blend);

private:
    void fillRows(Color4B outside, const Color4B* inside);

    std::uint8_t* mPixels;
    int mWidth;
    int mHeight;
    int mPitch;
    int mClipLeft = 0, mClipTop = 0, mClipRight, mClipBottom; // right and bottom exclusive
};

} // namespace gfx
