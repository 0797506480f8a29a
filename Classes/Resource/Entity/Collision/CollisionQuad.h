#pragma once

#include "Engine/Base/Geometry.h"

namespace qv {

class CollisionArea;

// Four corners of a possibly turned rectangle, for hit tests of transformed entities: p0 the
// lower-left, p1 the lower-right, p2 the upper-left and p3 the upper-right corner (for a
// transformed rectangle, the images of those corners). The overlap and point tests go through
// oriented boxes (CollisionOBB). A plain value.
class CollisionQuad {
public:
    CollisionQuad() { initQuad(); }
    CollisionQuad(const CollisionQuad&) = default;
    CollisionQuad& operator=(const CollisionQuad&) = default;
    virtual ~CollisionQuad() { destroyQuad(); }

    // Every corner at (0, 0).
    virtual void initQuad();
    virtual void destroyQuad() {}

    // The corners of the raw rectangle of `area`.
    void setArea(const CollisionArea& area);
    void setArea(const CollisionQuad& other);
    void setArea(gfx::Point lowerLeft, gfx::Point lowerRight, gfx::Point upperLeft, gfx::Point upperRight);
    void setWide(float x, float y, float w, float h);
    void move(int dx, int dy);

    // Componentwise minimum and maximum over the four corners.
    gfx::Point getMinPoint() const;
    gfx::Point getMaxPoint() const;
    static gfx::Point minPoint(gfx::Point a, gfx::Point b);
    static gfx::Point maxPoint(gfx::Point a, gfx::Point b);
    // The smallest whole-point rectangle holding the four corners.
    CollisionArea getBoundingArea() const;

    // Corner by corner, the intersection and the union of two axis-aligned quads.
    void inCompareQuad(const CollisionQuad& other, CollisionQuad& out) const;
    void outCompareQuad(const CollisionQuad& other, CollisionQuad& out) const;

    // One-way overlap: only this quad's box axes are tested, so a pair that only the other's axes
    // would separate counts as overlapping. A quad with no extent overlaps nothing.
    bool collisionArea(const CollisionQuad* other) const;
    bool collisionArea(const CollisionArea* area) const;
    // The point lies inside the quad grown by one point on every side.
    bool collisionPoint(int x, int y) const;

    // Debugging aids; they draw nothing in this build.
    void drawArea() const {}
    void drawPoint() const {}

    gfx::Point p0;
    gfx::Point p1;
    gfx::Point p2;
    gfx::Point p3;
};

} // namespace qv
