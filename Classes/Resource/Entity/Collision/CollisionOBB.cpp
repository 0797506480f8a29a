/*
 * Turns quads and areas into boxes whose corners run around the outline, then answers overlap and
 * point tests on them. Both factories fill the corners and finish with `build`, which settles left
 * and right and derives the axes the overlap test projects onto. The point test uses the corners
 * alone and depends on their counter-clockwise order.
 */
#include "Resource/Entity/Collision/CollisionOBB.h"

#include "Resource/Entity/Collision/CollisionArea.h"
#include "Resource/Entity/Collision/CollisionQuad.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

float dot(gfx::Point a, gfx::Point b)
{
    return a.x * b.x + a.y * b.y;
}

// Positive when b points to the left of a, with y growing upwards.
float cross(gfx::Point a, gfx::Point b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

CollisionOBB CollisionOBB::fromQuad(const CollisionQuad& quad)
{
    CollisionOBB box;
    // A quad flipped top to bottom starts from its upper pair instead, which keeps the corners
    // counter-clockwise. With p0 (0, 10) and p2 (0, 0), corner 0 becomes (0, 0).
    if (quad.p0.y <= quad.p2.y) {
        box.corner[0] = quad.p0;
        box.corner[1] = quad.p1;
        box.corner[2] = quad.p3;
        box.corner[3] = quad.p2;
    } else {
        box.corner[0] = quad.p2;
        box.corner[1] = quad.p3;
        box.corner[2] = quad.p1;
        box.corner[3] = quad.p0;
    }
    box.build();
    return box;
}

CollisionOBB CollisionOBB::fromArea(const CollisionArea& area)
{
    const auto x1 = static_cast<float>(area.x1);
    const auto x2 = static_cast<float>(area.x2);
    const auto yMin = static_cast<float>(std::min(area.y1, area.y2));
    const auto yMax = static_cast<float>(std::max(area.y1, area.y2));
    CollisionOBB box;
    box.corner[0] = gfx::Point(x1, yMin);
    box.corner[1] = gfx::Point(x2, yMin);
    box.corner[2] = gfx::Point(x2, yMax);
    box.corner[3] = gfx::Point(x1, yMax);
    box.build();
    return box;
}

void CollisionOBB::build()
{
    // Undoes a left-right mirroring, including an area with x2 < x1; both pairs must be swapped or
    // the outline would cross itself.
    if (corner[0].x > corner[1].x) {
        std::swap(corner[0], corner[1]);
    }
    if (corner[2].x < corner[3].x) {
        std::swap(corner[2], corner[3]);
    }
    const gfx::Point edges[2] = {corner[1] - corner[0], corner[3] - corner[0]};
    for (int a = 0; a < 2; ++a) {
        const float squared = dot(edges[a], edges[a]);
        if (squared == 0) {
            // A box without extent: no projection is defined along this edge.
            degenerate = true;
            axis[a] = gfx::Point();
            origin[a] = 0;
            continue;
        }
        // From (2, 0) to (6, 0) the edge is (4, 0) and its squared length 16, so the axis is
        // (0.25, 0) and the origin 0.5; the far corner projects to 1.5, exactly origin + 1.
        axis[a] = edges[a] * (1.0f / squared);
        origin[a] = dot(corner[0], axis[a]);
    }
}

bool CollisionOBB::IsOverWarp(const CollisionOBB& other) const
{
    if (degenerate || other.degenerate) {
        return false;
    }
    for (int a = 0; a < 2; ++a) {
        float tMin = dot(other.corner[0], axis[a]);
        float tMax = tMin;
        for (int c = 1; c < 4; ++c) {
            const float t = dot(other.corner[c], axis[a]);
            tMin = std::min(tMin, t);
            tMax = std::max(tMax, t);
        }
        // Boxes that only touch still overlap, since equality does not separate them.
        if (tMin > 1 + origin[a] || tMax < origin[a]) {
            return false;
        }
    }
    return true;
}

bool CollisionOBB::IsOverWarp(gfx::Point point)
{
    if (degenerate) {
        return false;
    }
    // The shifts follow x and y, not the box's own axes. Axes and origins stay as they were and a
    // second call grows the corners again, so use a fresh box for each point.
    corner[0] = corner[0] + gfx::Point(-1, -1);
    corner[1] = corner[1] + gfx::Point(1, -1);
    corner[2] = corner[2] + gfx::Point(1, 1);
    corner[3] = corner[3] + gfx::Point(-1, 1);
    for (int c = 0; c < 4; ++c) {
        const gfx::Point start = corner[c];
        const gfx::Point edge = corner[(c + 1) % 4] - start;
        // A point on a grown edge is outside: a box from 0 to 10 grows to -1 to 11, so x = 0 and x
        // = 10 can pass while -1 and 11 fail.
        if (cross(edge, point - start) <= 0) {
            return false;
        }
    }
    return true;
}

} // namespace qv
