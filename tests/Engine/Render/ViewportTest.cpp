/*
 * Checks how Viewport carries design points to output pixels and back, given the design, frame and
 * output sizes. The expected numbers combine two scalings: the design canvas takes the larger of
 * its two ratios and so covers the frame, while the frame takes the smaller of its own and so fits
 * inside the output, leaving bars. A table runs both directions for six set-ups, and two separate
 * tests cover a cut-off canvas and an empty window.
 */
#include "Engine/Render/Viewport.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

struct ViewCase {
    const char* what;
    Size design, frame, output;
    Point designPoint;
    Point expectedOutput; // where designPoint lands, output pixels from the top left
    // Measured from the output's top left like expectedOutput, whereas designPoint counts y
    // upwards from the bottom left.
    Rect expectedFrameInOutput;
};

class ViewportCases : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewportCases, MapsDesignPointsAndTheFrameRectangle)
{
    const ViewCase& c = GetParam();
    const Viewport view(c.design, c.frame, c.output);

    // The unrounded result is also the input of the way back below, so that step tests the inverse
    // by itself.
    const Point out = view.getDesignToOutput().apply(c.designPoint);
    EXPECT_NEAR(out.x, c.expectedOutput.x, 1e-3) << c.what;
    EXPECT_NEAR(out.y, c.expectedOutput.y, 1e-3) << c.what;
    EXPECT_EQ(view.getFrameInOutput(), c.expectedFrameInOutput) << c.what;

    // Back from the output through the frame lands on the same design point.
    const Point back = view.frameToDesign(view.outputToFrame(out));
    EXPECT_NEAR(back.x, c.designPoint.x, 1e-3) << c.what;
    EXPECT_NEAR(back.y, c.designPoint.y, 1e-3) << c.what;
}

// In the wide window the frame keeps scale 1 and the bars are (1136 - 768) / 2 = 184. In the tall
// one it shrinks to a half, 384 x 568, with bars of (1000 - 568) / 2 = 216, so the centre lands at
// 284 + 216 = 500. Tests are named by index because GoogleTest names allow no spaces or
// punctuation such as those in `what`.
INSTANTIATE_TEST_SUITE_P(
    Viewport, ViewportCases,
    ::testing::Values(
        ViewCase{"double-size frame in a window of its size: origin at the bottom left",
                 {384, 568}, {768, 1136}, {768, 1136}, {0, 0}, {0, 1136}, {0, 0, 768, 1136}},
        ViewCase{"the canvas's top right corner",
                 {384, 568}, {768, 1136}, {768, 1136}, {384, 568}, {768, 0}, {0, 0, 768, 1136}},
        ViewCase{"frame letterboxed into a wide window: bars left and right",
                 {384, 568}, {768, 1136}, {1136, 1136}, {0, 0}, {184, 1136}, {184, 0, 768, 1136}},
        ViewCase{"frame letterboxed into a tall window: bars above and below",
                 {384, 568}, {768, 1136}, {384, 1000}, {192, 284}, {192, 500}, {0, 216, 384, 568}},
        ViewCase{"narrower canvas than the frame's shape: cut top and bottom, no border",
                 {320, 568}, {768, 1136}, {768, 1136}, {160, 284}, {384, 568}, {0, 0, 768, 1136}},
        ViewCase{"360 x 568 on a 1080 x 1920 frame: the height decides, the centre stays",
                 {360, 568}, {1080, 1920}, {1080, 1920}, {180, 284}, {540, 960}, {0, 0, 1080, 1920}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Viewport, CutOffCanvasStaysCentredOnTheFrame)
{
    // 320 x 568 on 768 x 1136: the width decides (2.4), so 568 points make 1363 pixels, and
    // the canvas's top sits above the frame's top by half the excess.
    const Viewport view({320, 568}, {768, 1136}, {768, 1136});
    // 568 * 2.4 = 1363.2 pixels, 227.2 too many, so the top is at y = -113.6.
    EXPECT_NEAR(view.getDesignToOutput().apply({0, 568}).y, -(568 * 2.4f - 1136) / 2, 1e-2);
    // The width fits exactly, 320 * 2.4 = 768, so nothing is cut at the sides.
    EXPECT_NEAR(view.getDesignToOutput().apply({320, 0}).x, 768, 1e-3);
}

TEST(Viewport, WindowWithNoAreaDoesNotDivideByZero)
{
    const Viewport view({384, 568}, {768, 1136}, {0, 0});
    const Point out = view.getDesignToOutput().apply({10, 10});
    // No particular position is expected, only finite numbers.
    EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.y));
}

} // namespace
} // namespace gfx
