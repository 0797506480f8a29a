/*
 * Stores a raw rectangle beside its anchor, scale and position and combines them only when asked.
 * The setters recompute nothing; `buildCollution` derives the placed rectangle afresh on each
 * call, and the collision and compare methods start from it, so a change of position or scale
 * shows in the next test.
 */
#include "Resource/Entity/Collision/CollisionArea.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qv {

CollisionArea::CollisionArea(int x1, int y1, int x2, int y2)
{
    // The fields have no initialisers of their own, so anchor, scale and position get their
    // defaults here before the corners are set.
    initArea();
    setArea(x1, y1, x2, y2);
}

void CollisionArea::initArea()
{
    x1 = 0;
    y1 = 0;
    x2 = 0;
    y2 = 0;
    anchorX = 0;
    anchorY = 0;
    scaleX = 1;
    scaleY = 1;
    positionX = 0;
    positionY = 0;
}

void CollisionArea::setArea(int left, int bottom, int right, int top)
{
    x1 = left;
    y1 = bottom;
    x2 = right;
    y2 = top;
}

void CollisionArea::setArea(const CollisionArea* other)
{
    if (other != nullptr) {
        setArea(*other);
    }
}

void CollisionArea::setArea(const CollisionArea& other)
{
    if (&other != this) {
        *this = other;
    }
}

void CollisionArea::setWide(int x, int y, int w, int h)
{
    setArea(x, y, x + w, y + h);
}

void CollisionArea::setPosition(int x, int y)
{
    positionX = static_cast<float>(x);
    positionY = static_cast<float>(y);
}

// Raw (0, 0)-(10, 20) with anchor 0.5, scale 2 and position (100, 50) has the extent 20 by 40, so
// its corner lands at (100 - 10, 50 - 20) and the result is (90, 30)-(110, 70).
CollisionArea CollisionArea::buildCollution() const
{
    float w = static_cast<float>(std::abs(x2 - x1)) * scaleX;
    float h = static_cast<float>(std::abs(y2 - y1)) * scaleY;
    const float left = static_cast<float>(x1) + positionX - w * anchorX;
    const float bottom = static_cast<float>(y1) + positionY - h * anchorY;
    // The placement uses the extent; the result keeps the raw rectangle's orientation.
    if (w != 0) {
        w = static_cast<float>(x2 - x1) * scaleX;
    }
    if (h != 0) {
        h = static_cast<float>(y2 - y1) * scaleY;
    }
    CollisionArea built;
    // The casts cut towards zero, and the size is cut apart from the corner: left 0.6 with width
    // 1.6 gives 0 to 1, not 0 to 2.
    built.setWide(static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(w), static_cast<int>(h));
    return built;
}

void CollisionArea::setAnchorPoint(float x, float y)
{
    anchorX = x;
    anchorY = y;
}

void CollisionArea::setContentsSize(int w, int h)
{
    setArea(0, 0, static_cast<int>(static_cast<float>(w) * scaleX), static_cast<int>(static_cast<float>(h) * scaleY));
}

void CollisionArea::move(int dx, int dy)
{
    // Only the placement shifts; code that reads the raw corners of this area sees no move.
    positionX += static_cast<float>(dx);
    positionY += static_cast<float>(dy);
}

bool CollisionArea::setScaleX(float scale)
{
    const bool same = scaleX == scale;
    scaleX = scale;
    return same;
}

bool CollisionArea::setScaleY(float scale)
{
    const bool same = scaleY == scale;
    scaleY = scale;
    return same;
}

bool CollisionArea::collisionPoint(int x, int y) const
{
    const CollisionArea b = buildCollution();
    // The x bounds are taken in stored order, so an area built with x2 < x1 holds no point.
    return b.x1 <= x && x <= b.x2 && std::min(b.y1, b.y2) <= y && y <= std::max(b.y1, b.y2);
}

bool CollisionArea::collisionArea(int left, int bottom, int right, int top) const
{
    const CollisionArea b = buildCollution();
    // Touching edges count as a hit: 0 to 10 meets 10 to 20. The comparisons expect left <= right
    // and bottom <= top.
    return b.x2 >= left && right >= b.x1 && b.y2 >= bottom && top >= b.y1;
}

bool CollisionArea::collisionArea(const CollisionArea& other) const
{
    const CollisionArea o = other.buildCollution();
    // Without the ordering, a y range stored as 20 to 5 would miss an area at 8 to 12, because 12
    // >= 20 fails.
    return collisionArea(o.x1, std::min(o.y1, o.y2), o.x2, std::max(o.y1, o.y2));
}

bool CollisionArea::collisionArea(const CollisionArea* other) const
{
    return other != nullptr && collisionArea(*other);
}

bool CollisionArea::inAroundArea(const CollisionArea& other) const
{
    const CollisionArea b = buildCollution();
    return b.x1 <= other.x1 && b.y1 <= other.y1 && other.x2 <= b.x2 && other.y2 <= b.y2;
}

void CollisionArea::inCompareArea(const CollisionArea& other, CollisionArea& out) const
{
    const CollisionArea b = buildCollution();
    // Areas that do not meet give reversed bounds rather than an empty mark: 0 to 10 against 20 to
    // 30 yields x1 = 20, x2 = 10.
    out.setArea(std::max(b.x1, other.x1), std::max(b.y1, other.y1), std::min(b.x2, other.x2), std::min(b.y2, other.y2));
}

void CollisionArea::outCompareArea(const CollisionArea& other, CollisionArea& out) const
{
    const CollisionArea b = buildCollution();
    out.setArea(std::min(b.x1, other.x1), std::min(b.y1, other.y1), std::max(b.x2, other.x2), std::max(b.y2, other.y2));
}

void CollisionArea::drawArea() const
{
    static_cast<void>(buildCollution());
}

} // namespace qv
