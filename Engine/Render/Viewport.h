#pragma once

#include "Engine/Base/Geometry.h"

namespace gfx {

// Where the design canvas lands on the output. The canvas fills the frame without borders (it
// is scaled by the larger of the two ratios and centred, so any excess is cut off), and the
// frame is letterboxed into the output (scaled by the smaller ratio and centred, with black
// bars). Output pixels have their origin at the top left, y down, as windows and surfaces do.
class Viewport {
public:
    Viewport() = default;
    Viewport(Size designSize, Size frameSize, Size outputSize);

    Size getDesignSize() const { return mDesignSize; }
    Size getFrameSize() const { return mFrameSize; }
    Size getOutputSize() const { return mOutputSize; }

    // Design points (origin bottom left, y up) to output pixels.
    const AffineTransform& getDesignToOutput() const { return mDesignToOutput; }
    // The frame's rectangle in output pixels (origin top left): everything outside is bar.
    const Rect& getFrameInOutput() const { return mFrameInOutput; }

    // An output pixel (a mouse position in the window) as a frame pixel (origin top left).
    Point outputToFrame(Point output) const;
    // A frame pixel (origin top left) as a design point (origin bottom left).
    Point frameToDesign(Point frame) const;

private:
    Size mDesignSize;
    Size mFrameSize;
    Size mOutputSize;
    float mDesignScale = 1;   // frame pixels per design point
    Point mDesignOffset;      // the canvas's top left in frame pixels (negative where cut off)
    float mFrameScale = 1;    // output pixels per frame pixel
    Rect mFrameInOutput;      // origin top left
    AffineTransform mDesignToOutput;
};

} // namespace gfx
