/*
 * Turns two points into the rectangle a line-like entity covers, ordering the points by y and
 * deriving the size and the drawn area from that order.
 */
#include "Resource/Entity/Entities/EntityLine.h"

namespace qv {

EntityLine* EntityLine::create()
{
    auto* entity = new EntityLine();
    entity->autorelease();
    return entity;
}

void EntityLine::setDrawLine(gfx::Point a, gfx::Point b)
{
    // Points (6, 8) and (2, 3) give lower (2, 3), upper (6, 8) and size (4, 5); on equal y, a is
    // the lower one.
    lowerPoint = a.y <= b.y ? a : b;
    upperPoint = a.y <= b.y ? b : a;
    setContentSize(gfx::Size(upperPoint.x - lowerPoint.x, upperPoint.y - lowerPoint.y));
    setAnchorPoint(gfx::Point(0, 0));
    setLocalPosition(0, 0);
}

CollisionArea EntityLine::getDrawArea(const gfx::AffineTransform& parentTransform) const
{
    const gfx::Point lower = parentTransform.apply(lowerPoint);
    const gfx::Size size = getContentSize();
    CollisionArea area;
    area.setWide(static_cast<int>(lower.x), static_cast<int>(lower.y), static_cast<int>(size.width),
                 static_cast<int>(size.height));
    return area;
}

} // namespace qv
