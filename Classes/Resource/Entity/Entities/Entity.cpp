/*
 * Gives entities their identity, starting state and default geometry. The collision tests go
 * through EntityAreaInfo, which calls back into the virtual getDrawQuad, so a subclass that
 * overrides getDrawQuad changes these tests and the bounding area with it.
 */
#include "Resource/Entity/Entities/Entity.h"

namespace qv {

Entity::Entity(int entityType) : entityType(entityType), entityID(++gEntityID)
{
    initEntity();
}

Entity::~Entity()
{
    destroyEntity();
}

void Entity::initEntity()
{
    layer = nullptr;
    setAnchorPoint(gfx::Point(0.5f, 0.5f));
    gfx::Node::setScale(1.0f, 1.0f);
}

void Entity::destroyEntity()
{
    layer = nullptr;
    stopAllActions();
}

CollisionQuad Entity::getDrawQuad(const gfx::AffineTransform& parentTransform) const
{
    const gfx::AffineTransform toParent = parentTransform.concat(getNodeToParentTransform());
    const gfx::Size size = getContentSize();
    CollisionQuad quad;
    // The corners go in rows, (0, 0), (width, 0), (0, height), (width, height), not around the
    // outline.
    quad.setArea(toParent.apply(gfx::Point(0, 0)), toParent.apply(gfx::Point(size.width, 0)),
                 toParent.apply(gfx::Point(0, size.height)), toParent.apply(gfx::Point(size.width, size.height)));
    return quad;
}

CollisionArea Entity::getDrawArea(const gfx::AffineTransform& parentTransform) const
{
    // For a turned entity this is larger than the quad: a square of side 10 at 45 degrees covers
    // about 14 by 14.
    return getDrawQuad(parentTransform).getBoundingArea();
}

bool Entity::collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform)
{
    return drawCollisionPoint(x, y, parentTransform);
}

bool Entity::collisionArea(const CollisionQuad* quad, const gfx::AffineTransform& parentTransform)
{
    return drawCollisionArea(quad, parentTransform);
}

bool Entity::collisionArea(const CollisionArea* area, const gfx::AffineTransform& parentTransform)
{
    return drawCollisionArea(area, parentTransform);
}

} // namespace qv
