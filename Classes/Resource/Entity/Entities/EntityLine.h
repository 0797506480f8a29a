#pragma once

#include "Resource/Entity/Entities/Entity.h"

namespace qv {

// A rectangle spanned by two points, drawn by its subclass or its owner (a connecting line, a
// beam): its drawn area is the rectangle from the lower point with its content size.
class EntityLine : public Entity {
public:
    static EntityLine* create();

    // The point with the smaller y becomes the lower one; the content size becomes the difference,
    // the anchor (0, 0) and the position (0, 0).
    void setDrawLine(gfx::Point a, gfx::Point b);
    gfx::Point getLowerPoint() const { return lowerPoint; }
    gfx::Point getUpperPoint() const { return upperPoint; }

    CollisionArea getDrawArea(const gfx::AffineTransform& parentTransform = {}) const override;
    void returnTexture() override {}

protected:
    EntityLine() : Entity(kEntityTypeLine) {}

private:
    gfx::Point lowerPoint;
    gfx::Point upperPoint;
};

} // namespace qv
