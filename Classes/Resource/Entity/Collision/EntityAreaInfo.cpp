/*
 * Keeps an entity's collision shape as separate quads and tests its drawn extent against points
 * and other shapes. Each test asks the subclass for a fresh quad through getDrawQuad and lets that
 * quad do the geometry, so the stored quads take no part in it.
 */
#include "Resource/Entity/Collision/EntityAreaInfo.h"

#include "Resource/Entity/Collision/CollisionArea.h"

namespace qv {

void EntityAreaInfo::addCollisionArea(const CollisionQuad* quad)
{
    // A null shape adds nothing.
    if (quad != nullptr) {
        auto* copy = new CollisionQuad();
        copy->setArea(*quad);
        collisionAreas.insertData(copy);
    }
}

void EntityAreaInfo::addCollisionArea(const CollisionArea* area)
{
    if (area != nullptr) {
        auto* quad = new CollisionQuad();
        quad->setArea(*area);
        collisionAreas.insertData(quad);
    }
}

bool EntityAreaInfo::drawCollisionArea(const CollisionArea* area, const gfx::AffineTransform& parentTransform)
{
    return getDrawQuad(parentTransform).collisionArea(area);
}

bool EntityAreaInfo::drawCollisionArea(const CollisionQuad* quad, const gfx::AffineTransform& parentTransform)
{
    return getDrawQuad(parentTransform).collisionArea(quad);
}

bool EntityAreaInfo::drawCollisionPoint(int x, int y, const gfx::AffineTransform& parentTransform)
{
    return getDrawQuad(parentTransform).collisionPoint(x, y);
}

} // namespace qv
