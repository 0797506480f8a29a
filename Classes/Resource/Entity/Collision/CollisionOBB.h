#pragma once

#include "Engine/Base/Geometry.h"

namespace qv {

class CollisionArea;
class CollisionQuad;

// An oriented box for the overlap and point tests of quads and areas: four corners in order
// around the box, and two edge axes scaled by their inverse squared length, so that a corner's
// projection runs from 0 to 1 along an edge (offset by the origin, the first corner's
// projection). A box with an edge of no length is degenerate: it overlaps nothing and holds no
// point. A plain record.
struct CollisionOBB {
    static CollisionOBB fromQuad(const CollisionQuad& quad);
    // From the raw rectangle of `area`.
    static CollisionOBB fromArea(const CollisionArea& area);

    // One-way test: does any of this box's two axes separate `other` from it? False when one does.
    bool IsOverWarp(const CollisionOBB& other) const;
    // Grows the corners by one point outwards (this box changes), then tells whether the point lies
    // strictly to the left of every edge.
    bool IsOverWarp(gfx::Point point);

    gfx::Point corner[4];
    gfx::Point axis[2];
    float origin[2] = {0, 0};
    bool degenerate = false;

private:
    // Orders the corners and computes axes and origins.
    void build();
};

} // namespace qv
