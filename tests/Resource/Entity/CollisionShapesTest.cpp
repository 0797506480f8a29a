/*
 * Pins down how integer rectangles and four-cornered quads answer point, overlap, union and
 * intersection queries, above all at their edges. Rows of the parameter tables become rectangles
 * through makeArea, then one test body per table checks the built bounds or a point. The quad
 * tests build upright and turned squares with two helpers. The two shapes treat borders
 * differently: a rectangle includes its bounds as given, while a quad is grown by one point and
 * then tested strictly.
 */
#include "Resource/Entity/Collision/CollisionArea.h"
#include "Resource/Entity/Collision/CollisionOBB.h"
#include "Resource/Entity/Collision/CollisionQuad.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::test {
namespace {

// Anchor and position default to zero, so a table row may stop after the four bounds.
struct AreaSetup {
    int x1, y1, x2, y2;
    float anchorX = 0, anchorY = 0;
    float positionX = 0, positionY = 0;
};

CollisionArea makeArea(const AreaSetup& setup)
{
    CollisionArea area(setup.x1, setup.y1, setup.x2, setup.y2);
    area.setAnchorPoint(setup.anchorX, setup.anchorY);
    area.positionX = setup.positionX;
    area.positionY = setup.positionY;
    return area;
}

struct BuildCase {
    const char* name;
    AreaSetup area;
    int x1, y1, x2, y2;   // the built rectangle
};

class CollisionAreaBuildTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(CollisionAreaBuildTest, BuildsByAnchorScaleAndPositionKeepingOrientation)
{
    const BuildCase& c = GetParam();
    const CollisionArea built = makeArea(c.area).buildCollution();
    EXPECT_EQ(built.x1, c.x1);
    EXPECT_EQ(built.y1, c.y1);
    EXPECT_EQ(built.x2, c.x2);
    EXPECT_EQ(built.y2, c.y2);
}

// Centred: the anchor takes 0.5 * 10 = 5 off and the position adds 100, giving 95 and 105. In the
// two reversed rows the larger bound stays first, so code using a built area cannot take x1 < x2
// for granted.
INSTANTIATE_TEST_SUITE_P(Areas, CollisionAreaBuildTest, ::testing::Values(
    BuildCase{"Centred", {0, 0, 10, 10, 0.5f, 0.5f, 100, 100}, 95, 95, 105, 105},
    BuildCase{"YGivenDownwards", {0, 10, 10, 0}, 0, 10, 10, 0},
    BuildCase{"XGivenLeftwards", {10, 0, 0, 10}, 10, 0, 0, 10},
    BuildCase{"MovedWithoutAnchor", {2, 3, 12, 8, 0, 0, 5, -5}, 7, -2, 17, 3}),
    [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

struct PointCase {
    const char* name;
    AreaSetup area;
    int x, y;
    bool inside;
};

class CollisionAreaPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(CollisionAreaPointTest, PointTestOnTheBuiltRectangleIsInclusive)
{
    const PointCase& c = GetParam();
    EXPECT_EQ(makeArea(c.area).collisionPoint(c.x, c.y), c.inside) << c.name;
}

// Swapped y bounds still hold a point, but with swapped x bounds both points tested miss, even the
// area's own corner at (10, 0).
INSTANTIATE_TEST_SUITE_P(Points, CollisionAreaPointTest, ::testing::Values(
    PointCase{"CornerOfACentredArea", {0, 0, 10, 10, 0.5f, 0.5f, 100, 100}, 105, 95, true},
    PointCase{"OnePastTheCorner", {0, 0, 10, 10, 0.5f, 0.5f, 100, 100}, 106, 95, false},
    PointCase{"InsideAnAreaGivenDownwards", {0, 10, 10, 0}, 5, 5, true},
    PointCase{"InsideAnAreaGivenLeftwards", {10, 0, 0, 10}, 5, 5, false},
    PointCase{"CornerOfAnAreaGivenLeftwards", {10, 0, 0, 10}, 10, 0, false}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(CollisionAreaTest, RectanglesTouchingAlongAnEdgeCollide)
{
    const CollisionArea left(0, 0, 10, 10);
    EXPECT_TRUE(left.collisionArea(CollisionArea(10, 0, 20, 10)));
    EXPECT_TRUE(left.collisionArea(CollisionArea(0, 10, 10, 20)));
    EXPECT_FALSE(left.collisionArea(CollisionArea(11, 0, 20, 10)));
    // The other area's y bounds are put in order first.
    EXPECT_TRUE(left.collisionArea(CollisionArea(5, 20, 15, 10)));
}

TEST(CollisionAreaTest, ContentSizeScaleAndCompareChangeOnlyWhatTheySay)
{
    CollisionArea area;
    EXPECT_TRUE(area.setScaleX(1));
    EXPECT_FALSE(area.setScaleY(0.5f));
    // The size is multiplied by the scale and cut to whole numbers: 21 * 0.5 = 10.5 becomes 10.
    area.setContentsSize(21, 21);
    EXPECT_EQ(area.x2, 21);
    EXPECT_EQ(area.y2, 10);

    CollisionArea out(1, 2, 3, 4);
    out.setAnchorPoint(0.5f, 0.5f);
    // Intersection: the larger lower bounds, max(0, 5) = 5 and max(0, -5) = 0, with the smaller
    // upper ones, 10 and 8.
    CollisionArea(0, 0, 10, 10).inCompareArea(CollisionArea(5, -5, 20, 8), out);
    EXPECT_EQ((std::vector<int>{out.x1, out.y1, out.x2, out.y2}), (std::vector<int>{5, 0, 10, 8}));
    EXPECT_EQ(out.anchorX, 0.5f) << "only the rectangle changes";
    // The result goes over the old rectangle in out, which takes no part in the union.
    CollisionArea(0, 0, 10, 10).outCompareArea(CollisionArea(5, -5, 20, 8), out);
    EXPECT_EQ((std::vector<int>{out.x1, out.y1, out.x2, out.y2}), (std::vector<int>{0, -5, 20, 10}));
    EXPECT_TRUE(CollisionArea(0, 0, 10, 10).inAroundArea(CollisionArea(1, 1, 10, 9)));
    EXPECT_FALSE(CollisionArea(0, 0, 10, 10).inAroundArea(CollisionArea(1, 1, 11, 9)));
}

CollisionQuad square(float x, float y, float size)
{
    CollisionQuad quad;
    quad.setWide(x, y, size, size);
    return quad;
}

// A square turned 45 degrees around (cx, cy), `r` from the centre to each corner.
CollisionQuad diamond(float cx, float cy, float r)
{
    CollisionQuad quad;
    // Corner order is not a walk round the outline: the second and third points are the neighbours
    // of the first, and the fourth lies opposite it.
    quad.setArea(gfx::Point(cx, cy - r), gfx::Point(cx + r, cy), gfx::Point(cx - r, cy), gfx::Point(cx, cy + r));
    return quad;
}

TEST(CollisionQuadTest, APointUpToOnePointOutsideTheEdgesIsInside)
{
    // Growing the square to -1..11 and testing strictly lets 10 and 0 in but keeps 11 and -1 out.
    const CollisionQuad quad = square(0, 0, 10);
    EXPECT_TRUE(quad.collisionPoint(5, 5));
    EXPECT_TRUE(quad.collisionPoint(10, 5)) << "on the edge";
    EXPECT_TRUE(quad.collisionPoint(10, 10)) << "on the corner";
    EXPECT_TRUE(quad.collisionPoint(0, 0));
    EXPECT_FALSE(quad.collisionPoint(11, 5)) << "on the grown edge, which is not strictly inside";
    EXPECT_FALSE(quad.collisionPoint(5, -1));
}

TEST(CollisionQuadTest, OverlapIsTestedAlongThisQuadsAxesOnly)
{
    const CollisionQuad box = square(0, 0, 10);
    // The cast picks one of the pointer overloads; a bare nullptr would fit both the quad and the
    // area version.
    EXPECT_FALSE(box.collisionArea(static_cast<const CollisionQuad*>(nullptr)));
    const CollisionQuad overlapping = square(5, 5, 10);
    EXPECT_TRUE(box.collisionArea(&overlapping));
    const CollisionQuad apart = square(20, 0, 5);
    EXPECT_FALSE(box.collisionArea(&apart));
    // A turned square off the box's corner: the box's own axes do not separate it (an
    // over-approximation the game accepts), the turned square's axes do.
    const CollisionQuad turned = diamond(12, 12, 3);
    // Along the box's axes the diamond spans 9 to 15, which overlaps 0 to 10. Along its own
    // diagonal it starts at x + y = 21 while the box ends at 20, so the answer depends on which
    // quad is asked.
    EXPECT_TRUE(box.collisionArea(&turned));
    EXPECT_FALSE(turned.collisionArea(&box));
    const CollisionArea area(8, 8, 20, 20);
    EXPECT_TRUE(box.collisionArea(&area));
}

TEST(CollisionQuadTest, AShapeWithoutExtentMeetsNothingAndHoldsNoPoint)
{
    // Without the rule on extent, the one-point growth would make 4 to 6 out of this single point
    // and (5, 5) would be inside.
    const CollisionQuad empty = square(5, 5, 0);
    const CollisionQuad box = square(0, 0, 10);
    EXPECT_FALSE(empty.collisionArea(&box));
    EXPECT_FALSE(box.collisionArea(&empty));
    EXPECT_FALSE(empty.collisionPoint(5, 5));
    CollisionQuad line;
    line.setWide(0, 0, 10, 0);
    EXPECT_FALSE(line.collisionArea(&box)) << "a box of no height";
    const CollisionArea flat(0, 0, 10, 0);
    EXPECT_FALSE(box.collisionArea(&flat));
}

TEST(CollisionQuadTest, CornerCompareGivesUnionAndIntersectionOfUprightQuads)
{
    CollisionQuad out;
    square(0, 0, 10).outCompareQuad(square(5, 5, 10), out);
    EXPECT_EQ(out.p0, gfx::Point(0, 0));
    EXPECT_EQ(out.p3, gfx::Point(15, 15));
    square(0, 0, 10).inCompareQuad(square(5, 5, 10), out);
    EXPECT_EQ(out.p0, gfx::Point(5, 5));
    EXPECT_EQ(out.p3, gfx::Point(10, 10));
    EXPECT_EQ(out.getMinPoint(), gfx::Point(5, 5));
    EXPECT_EQ(out.getMaxPoint(), gfx::Point(10, 10));
}

} // namespace
} // namespace qv::test
