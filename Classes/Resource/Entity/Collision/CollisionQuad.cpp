/*
 * Keeps four corners as given and answers bounds, combination and hit queries about them. The
 * setters all end in plain corner assignments, with no check that the corners form a rectangle.
 * Hit tests convert the quad to a temporary `CollisionOBB` on every call, which sorts out flipped
 * corners and leaves the quad itself unchanged.
 */
#include "Resource/Entity/Collision/CollisionQuad.h"

#include "Resource/Entity/Collision/CollisionArea.h"
#include "Resource/Entity/Collision/CollisionOBB.h"

#include <algorithm>
#include <cmath>

namespace qv {

void CollisionQuad::initQuad()
{
    p0 = p1 = p2 = p3 = gfx::Point();
}

void CollisionQuad::setArea(const CollisionArea& area)
{
    const auto x1 = static_cast<float>(area.x1);
    const auto y1 = static_cast<float>(area.y1);
    const auto x2 = static_cast<float>(area.x2);
    const auto y2 = static_cast<float>(area.y2);
    // The upper-left corner comes third, before the upper-right: the order goes row by row, not
    // around the outline. `CollisionOBB::fromQuad` relies on this when it reorders the corners.
    setArea(gfx::Point(x1, y1), gfx::Point(x2, y1), gfx::Point(x1, y2), gfx::Point(x2, y2));
}

void CollisionQuad::setArea(const CollisionQuad& other)
{
    if (&other != this) {
        *this = other;
    }
}

void CollisionQuad::setArea(gfx::Point lowerLeft, gfx::Point lowerRight, gfx::Point upperLeft, gfx::Point upperRight)
{
    p0 = lowerLeft;
    p1 = lowerRight;
    p2 = upperLeft;
    p3 = upperRight;
}

void CollisionQuad::setWide(float x, float y, float w, float h)
{
    setArea(gfx::Point(x, y), gfx::Point(x + w, y), gfx::Point(x, y + h), gfx::Point(x + w, y + h));
}

void CollisionQuad::move(int dx, int dy)
{
    const gfx::Point delta(static_cast<float>(dx), static_cast<float>(dy));
    p0 = p0 + delta;
    p1 = p1 + delta;
    p2 = p2 + delta;
    p3 = p3 + delta;
}

// The result need not be one of the corners, since x and y are taken separately: the diamond (5,
// 0), (10, 5), (0, 5), (5, 10) gives (0, 0).
gfx::Point CollisionQuad::getMinPoint() const
{
    return minPoint(minPoint(p0, p1), minPoint(p2, p3));
}

gfx::Point CollisionQuad::getMaxPoint() const
{
    return maxPoint(maxPoint(p0, p1), maxPoint(p2, p3));
}

gfx::Point CollisionQuad::minPoint(gfx::Point a, gfx::Point b)
{
    return gfx::Point(std::min(a.x, b.x), std::min(a.y, b.y));
}

gfx::Point CollisionQuad::maxPoint(gfx::Point a, gfx::Point b)
{
    return gfx::Point(std::max(a.x, b.x), std::max(a.y, b.y));
}

CollisionArea CollisionQuad::getBoundingArea() const
{
    const gfx::Point low = getMinPoint();
    const gfx::Point high = getMaxPoint();
    // Rounds outwards so that no corner is cut off: -0.5 to 10.2 becomes -1 to 11, where a plain
    // cast would give 0 to 10.
    return CollisionArea(static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
                         static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y)));
}

void CollisionQuad::inCompareQuad(const CollisionQuad& other, CollisionQuad& out) const
{
    // Each corner takes the inner value on both axes: squares 0 to 10 and 5 to 15 give 5 to 10.
    // Quads that do not meet give crossed corners, such as a left of 20 and a right of 10, so a
    // caller must check for that. `out` may be either input, because every point is computed
    // before the first is stored.
    out.setArea(gfx::Point(std::max(p0.x, other.p0.x), std::max(p0.y, other.p0.y)),
                gfx::Point(std::min(p1.x, other.p1.x), std::max(p1.y, other.p1.y)),
                gfx::Point(std::max(p2.x, other.p2.x), std::min(p2.y, other.p2.y)),
                gfx::Point(std::min(p3.x, other.p3.x), std::min(p3.y, other.p3.y)));
}

void CollisionQuad::outCompareQuad(const CollisionQuad& other, CollisionQuad& out) const
{
    out.setArea(gfx::Point(std::min(p0.x, other.p0.x), std::min(p0.y, other.p0.y)),
                gfx::Point(std::max(p1.x, other.p1.x), std::min(p1.y, other.p1.y)),
                gfx::Point(std::min(p2.x, other.p2.x), std::max(p2.y, other.p2.y)),
                gfx::Point(std::max(p3.x, other.p3.x), std::max(p3.y, other.p3.y)));
}

bool CollisionQuad::collisionArea(const CollisionQuad* other) const
{
    return other != nullptr && CollisionOBB::fromQuad(*this).IsOverWarp(CollisionOBB::fromQuad(*other));
}

bool CollisionQuad::collisionArea(const CollisionArea* area) const
{
    // The area enters by its raw corners; build it first if its anchor, scale or position should
    // count.
    return area != nullptr && CollisionOBB::fromQuad(*this).IsOverWarp(CollisionOBB::fromArea(*area));
}

bool CollisionQuad::collisionPoint(int x, int y) const
{
    // A local box, because the point test grows the corners of the box it is called on.
    CollisionOBB box = CollisionOBB::fromQuad(*this);
    return box.IsOverWarp(gfx::Point(static_cast<float>(x), static_cast<float>(y)));
}

} // namespace qv
