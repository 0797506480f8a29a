/*
 * Keeps the entities of one animation frame and answers drawing, hit tests and extent queries by
 * walking them in order. addEntity takes a reference for the frame and removeEntity gives it back,
 * so the caller's own reference is left alone.
 */
#include "Resource/Entity/Entities/TimeLine.h"

namespace qv {

void TimeLine::addEntity(Entity* entity)
{
    if (entity != nullptr) {
        entity->addReference();
        insertData(entity);
    }
}

void TimeLine::removeEntity(Entity* entity)
{
    // Released only when it was in the frame; otherwise a reference the frame never took would be
    // dropped.
    if (deleteContain(entity)) {
        ReleaseEntity<Entity>{}(entity);
    }
}

void TimeLine::draw(gfx::Renderer& renderer, const gfx::AffineTransform& transform)
{
    for (Entity* entity : *this) {
        entity->visit(renderer, transform);
    }
}

void TimeLine::returnTexture()
{
    for (Entity* entity : *this) {
        entity->returnTexture();
    }
}

bool TimeLine::collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform)
{
    for (Entity* entity : *this) {
        // The first hit ends the walk, so later entities are not asked.
        if (entity->collisionPoint(x, y, parentTransform)) {
            return true;
        }
    }
    return false;
}

bool TimeLine::collisionArea(const CollisionArea* area, const gfx::AffineTransform& parentTransform)
{
    for (Entity* entity : *this) {
        if (entity->collisionArea(area, parentTransform)) {
            return true;
        }
    }
    return false;
}

CollisionQuad TimeLine::getDrawQuad(const gfx::AffineTransform& parentTransform) const
{
    CollisionQuad united;
    if (empty()) {
        return united;
    }
    // The bounds start from the first entity because a zero start would pull in the origin: spans
    // of x 10 to 20 and 30 to 50 give x 10 and width 40, not 0 and 50.
    gfx::Point low = getData(0)->getDrawQuad(parentTransform).getMinPoint();
    gfx::Point high = getData(0)->getDrawQuad(parentTransform).getMaxPoint();
    for (const Entity* entity : *this) {
        const CollisionQuad quad = entity->getDrawQuad(parentTransform);
        low = CollisionQuad::minPoint(low, quad.getMinPoint());
        high = CollisionQuad::maxPoint(high, quad.getMaxPoint());
    }
    united.setWide(low.x, low.y, high.x - low.x, high.y - low.y);
    return united;
}

CollisionArea TimeLine::getDrawArea(const gfx::AffineTransform& parentTransform) const
{
    return getDrawQuad(parentTransform).getBoundingArea();
}

} // namespace qv
