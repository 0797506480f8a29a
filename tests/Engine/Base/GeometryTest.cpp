/*
 * Checks affine transforms and rectangles against points worked out by hand, comparing floats
 * within 1e-4 because rotation and inversion round.
 */
#include "Engine/Base/Geometry.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

void expectNear(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(GeometryTest, ConcatAppliesTheInnerTransformFirst)
{
    const AffineTransform scale = AffineTransform::scale(2, 3);
    const AffineTransform move = AffineTransform::translation(10, 20);

    // Scaling first takes (1, 1) to (2, 3), then moving gives (12, 23). The other order moves to
    // (11, 21) and scales to (22, 63).
    expectNear(move.concat(scale).apply({1, 1}), {12, 23});
    expectNear(scale.concat(move).apply({1, 1}), {22, 63});
}

TEST(GeometryTest, InverseUndoesTheTransform)
{
    // The determinant is 0.25 + 0.64 = 0.89, so an inverse exists.
    const AffineTransform t{0.5f, 0.8f, -0.8f, 0.5f, 30, -4};
    expectNear(t.inverse().apply(t.apply({7, -9})), {7, -9});
}

TEST(GeometryTest, RectContainsItsEdgesAndBoundsTransformedCorners)
{
    const Rect r{10, 10, 20, 30};
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({30, 40}));
    EXPECT_FALSE(r.containsPoint({30.01f, 20}));

    // A quarter turn about the origin maps (x, y) to (-y, x).
    const AffineTransform quarterTurn{0, 1, -1, 0, 0, 0};
    // The rectangle spans x 10 to 30 and y 10 to 40, so -y gives x from -40 to -10.
    const Rect bounds = quarterTurn.applyToRect(r);
    EXPECT_NEAR(bounds.getMinX(), -40, 1e-4f);
    EXPECT_NEAR(bounds.getMaxX(), -10, 1e-4f);
    EXPECT_NEAR(bounds.getMinY(), 10, 1e-4f);
    EXPECT_NEAR(bounds.getMaxY(), 30, 1e-4f);
}

} // namespace
} // namespace gfx
