#pragma once

#include "Engine/Base/Geometry.h"
#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Collision/CollisionQuad.h"

namespace qv {

class CollisionArea;

// An entity's collision shape: quads in the entity's local coordinates (the battle's hit tests),
// and the tests of the entity's drawn extent against other shapes.
class EntityAreaInfo {
public:
    EntityAreaInfo() = default;
    EntityAreaInfo(const EntityAreaInfo&) = delete;
    EntityAreaInfo& operator=(const EntityAreaInfo&) = delete;
    virtual ~EntityAreaInfo() = default;

    // Adds a copy of `quad`, or the quad of the raw rectangle of `area`.
    void addCollisionArea(const CollisionQuad* quad);
    void addCollisionArea(const CollisionArea* area);
    const VectorWrap<CollisionQuad>& getCollisionAreas() const { return collisionAreas; }

    // Whether the entity's drawn extent (its getDrawQuad under `parentTransform`) meets the shape.
    virtual bool drawCollisionArea(const CollisionArea* area, const gfx::AffineTransform& parentTransform);
    virtual bool drawCollisionArea(const CollisionQuad* quad, const gfx::AffineTransform& parentTransform);
    virtual bool drawCollisionPoint(int x, int y, const gfx::AffineTransform& parentTransform);
    // Debugging aid; draws nothing in this build.
    void drawQuadArea() const {}

protected:
    // The drawn extent the tests use; the entity gives it.
    virtual CollisionQuad getDrawQuad(const gfx::AffineTransform& parentTransform) const = 0;

private:
    VectorWrap<CollisionQuad> collisionAreas;
};

} // namespace qv
