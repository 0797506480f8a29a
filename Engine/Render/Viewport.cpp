/*
 * Works out once how design points, frame pixels and output pixels relate, so drawing can use a
 * single transform while input goes back through outputToFrame and then frameToDesign.
 */
#include "Engine/Render/Viewport.h"

#include <algorithm>

namespace gfx {

namespace {
// Ratio of two lengths, 1 where either is missing (a window minimised to nothing).
float ratio(float to, float from)
{
    // The result is above zero even for empty sizes, which matters because the inverse conversions
    // divide by these scales.
    return (to > 0 && from > 0) ? to / from : 1.0f;
}
} // namespace

Viewport::Viewport(Size designSize, Size frameSize, Size outputSize)
    : mDesignSize(designSize), mFrameSize(frameSize), mOutputSize(outputSize)
{
    // Canvas into frame, without borders: the larger ratio, centred.
    mDesignScale = std::max(ratio(frameSize.width, designSize.width), ratio(frameSize.height, designSize.height));
    // A 400 x 300 canvas in an 800 x 480 frame is scaled by 2 to 800 x 600, so the offset is (0,
    // -60).
    mDesignOffset = Point((frameSize.width - designSize.width * mDesignScale) / 2,
                          (frameSize.height - designSize.height * mDesignScale) / 2);
    // Frame into output, letterboxed: the smaller ratio, centred.
    mFrameScale = std::min(ratio(outputSize.width, frameSize.width), ratio(outputSize.height, frameSize.height));
    mFrameInOutput = Rect((outputSize.width - frameSize.width * mFrameScale) / 2,
                          (outputSize.height - frameSize.height * mFrameScale) / 2,
                          frameSize.width * mFrameScale, frameSize.height * mFrameScale);

    const float scale = mDesignScale * mFrameScale;
    // The negative scale turns y over, so the translation is where the canvas's bottom edge lands.
    // Continuing with a 1600 x 1200 output, the frame scale is 2, the frame starts at y 120, and
    // design y 0 lands at 120 + (-60 + 600) * 2 = 1200.
    mDesignToOutput = AffineTransform{
        scale, 0, 0, -scale,
        mFrameInOutput.origin.x + mDesignOffset.x * mFrameScale,
        mFrameInOutput.origin.y + (mDesignOffset.y + designSize.height * mDesignScale) * mFrameScale};
}

Point Viewport::outputToFrame(Point output) const
{
    return Point((output.x - mFrameInOutput.origin.x) / mFrameScale, (output.y - mFrameInOutput.origin.y) / mFrameScale);
}

Point Viewport::frameToDesign(Point frame) const
{
    // In the same example frame y 0 gives 300 - 60 / 2 = 270: the top 30 points are cut off.
    return Point((frame.x - mDesignOffset.x) / mDesignScale,
                 mDesignSize.height - (frame.y - mDesignOffset.y) / mDesignScale);
}

} // namespace gfx
