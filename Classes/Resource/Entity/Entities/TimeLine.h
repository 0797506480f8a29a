#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Render/Renderer.h"
#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Collision/CollisionArea.h"
#include "Resource/Entity/Collision/CollisionQuad.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Entities/NodeWrap.h"

namespace qv {

// One frame of a frame animation: the entities drawn together in it (owned, one reference each,
// in drawing order) and how long it shows.
class TimeLine : public VectorWrap<Entity, ReleaseEntity<Entity>> {
public:
    TimeLine() = default;

    // Takes `entity` (with a reference of the frame's own).
    void addEntity(Entity* entity);
    // Lets `entity` go (released).
    void removeEntity(Entity* entity);
    void draw(gfx::Renderer& renderer, const gfx::AffineTransform& transform);
    void returnTexture();
    // True when any entity of the frame is hit (in the space `parentTransform` maps to).
    bool collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform = {});
    bool collisionArea(const CollisionArea* area, const gfx::AffineTransform& parentTransform = {});
    // The union of the frame's entities' drawn extents (empty when it has none).
    CollisionQuad getDrawQuad(const gfx::AffineTransform& parentTransform = {}) const;
    CollisionArea getDrawArea(const gfx::AffineTransform& parentTransform = {}) const;

    float duration = 0;   // seconds
};

} // namespace qv
