/*
 * Indexes entities by place in a quadtree, so that point and area queries visit only the nodes
 * they touch. Resting entities sit in every leaf their draw area meets, while moving ones are kept
 * in a flat list, `moveEntities`, which spares the tree an update at each step. `moveRegister`
 * takes an entity from the leaves to that list, and `unMoveRegister` files it again where it then
 * stands. Queries look at both. The tree owns its child nodes but only borrows the entities.
 */
#include "Resource/Entity/Collision/DepthEntity.h"

#include "Kernel/GfxMultiTouchInfo.h"
#include "Kernel/GfxSingleTouchInfo.h"
#include "Kernel/SI_TouchInfo.h"
#include "Resource/Entity/Entities/Entity.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace qv {

namespace {

// Matches by ID rather than by pointer, so every held entity with the same ID goes.
void eraseByID(std::vector<Entity*>& list, const Entity* entity)
{
    const int entityID = entity->getEntityID();
    std::erase_if(list, [entityID](const Entity* held) { return held->getEntityID() == entityID; });
}

bool containsID(const std::vector<Entity*>& list, const Entity* entity)
{
    const int entityID = entity->getEntityID();
    return std::any_of(list.begin(), list.end(), [entityID](const Entity* held) { return held->getEntityID() == entityID; });
}

} // namespace

DepthEntity::~DepthEntity() = default;

// Builds the node and, recursively, `levels` layers of quarters below it: 2 levels give 16 leaves,
// 0 makes this node a leaf. Calling it again drops the old children and all registrations, so
// entities must be pushed anew.
void DepthEntity::createDepth(DepthEntity* parentNode, int left, int bottom, int right, int top, int levels)
{
    setArea(left, bottom, right, top);
    parent = parentNode;
    depth = levels;
    entities.clear();
    moveEntities.clear();
    for (auto& child : children) {
        child.reset();
    }
    if (levels < 1) {
        return;
    }
    const int hw = std::abs(right - left) / 2;
    const int hh = std::abs(top - bottom) / 2;
    // The right and upper quarters run to the outer edge, so an odd size loses nothing: 0 to 101
    // splits into 0 to 50 and 50 to 101. Neighbours share the dividing line, and an entity
    // touching it lands in both.
    const int quarters[4][4] = {
        {left, bottom, left + hw, bottom + hh},
        {left + hw, bottom, right, bottom + hh},
        {left, bottom + hh, left + hw, top},
        {left + hw, bottom + hh, right, top},
    };
    for (int i = 0; i < 4; ++i) {
        children[i] = std::make_unique<DepthEntity>();
        children[i]->createDepth(this, quarters[i][0], quarters[i][1], quarters[i][2], quarters[i][3], levels - 1);
    }
}

bool DepthEntity::meets(const Entity* entity) const
{
    return collisionArea(entity->getDrawArea());
}

// An entity across a dividing line is stored in several leaves, and one outside the root's
// rectangle in none, so queries will not find it.
void DepthEntity::pushEntity(Entity* entity)
{
    if (entity == nullptr || !meets(entity)) {
        return;
    }
    if (isLeaf()) {
        if (!containsID(entities, entity)) {
            entities.push_back(entity);
        }
        return;
    }
    for (auto& child : children) {
        child->pushEntity(entity);
    }
}

void DepthEntity::eraseEntity(Entity* entity)
{
    if (entity == nullptr) {
        return;
    }
    // The moving list is cleared at the root only, so call `moveRegister` on the root; repeated
    // calls on a child would list the entity twice.
    if (parent == nullptr) {
        eraseByID(moveEntities, entity);
    }
    // Every leaf, not only those the entity meets now: it may have moved since it was pushed, and
    // no leaf may keep an entity its layer has let go.
    if (isLeaf()) {
        eraseByID(entities, entity);
        return;
    }
    for (auto& child : children) {
        child->eraseEntity(entity);
    }
}

void DepthEntity::moveRegister(Entity* entity)
{
    if (entity == nullptr) {
        return;
    }
    eraseEntity(entity);
    moveEntities.push_back(entity);
}

void DepthEntity::unMoveRegister(Entity* entity)
{
    // Without this check, an entity that was not registered as moving would be added to the
    // leaves.
    if (entity == nullptr || !containsID(moveEntities, entity)) {
        return;
    }
    eraseByID(moveEntities, entity);
    pushEntity(entity);
}

// Returns the first hit, not the topmost one drawn: leaves are searched in child order, resting
// entities before moving ones. A point outside this node's rectangle finds nothing, not even a
// moving entity.
Entity* DepthEntity::collisionEntity(int x, int y)
{
    if (!collisionPoint(x, y)) {
        return nullptr;
    }
    if (isLeaf()) {
        for (Entity* entity : entities) {
            if (entity->collisionPoint(x, y)) {
                return entity;
            }
        }
    } else {
        for (auto& child : children) {
            if (Entity* hit = child->collisionEntity(x, y)) {
                return hit;
            }
        }
    }
    for (Entity* entity : moveEntities) {
        if (entity->collisionPoint(x, y)) {
            return entity;
        }
    }
    return nullptr;
}

Entity* DepthEntity::collisionEntity(SI_TouchInfo* touch)
{
    if (touch == nullptr) {
        return nullptr;
    }
    // A single touch decides alone, even when it hits nothing; the multi-touch points are tried
    // only without one, and the first that hits wins.
    if (const GfxSingleTouchInfo* point = touch->singleTouch.get()) {
        const SI_TouchInfo::WorldPoint world = touch->makeWorldPoint(point->x, point->y);
        return collisionEntity(world.x, world.y);
    }
    if (const GfxMultiTouchInfo* points = touch->multiTouch.get()) {
        for (const auto& [touchID, point] : *points) {
            const SI_TouchInfo::WorldPoint world = touch->makeWorldPoint(point->x, point->y);
            if (Entity* hit = collisionEntity(world.x, world.y)) {
                return hit;
            }
        }
    }
    return nullptr;
}

void DepthEntity::collectLeafEntities(const CollisionArea& area, std::vector<Entity*>& out)
{
    if (!collisionArea(area)) {
        return;
    }
    if (isLeaf()) {
        for (Entity* entity : entities) {
            // The same entity may come from several leaves. Entities are not tested against the
            // area themselves, so a leaf that is only touched still adds all it holds.
            if (!containsID(out, entity)) {
                out.push_back(entity);
            }
        }
        return;
    }
    for (auto& child : children) {
        child->collectLeafEntities(area, out);
    }
}

void DepthEntity::areaEntity(int left, int bottom, int right, int top, std::vector<Entity*>& out)
{
    const CollisionArea area(left, bottom, right, top);
    if (!collisionArea(area)) {
        return;
    }
    collectLeafEntities(area, out);
    for (Entity* entity : moveEntities) {
        // Moving entities have no leaf to narrow them down, so each is tested by its draw area.
        // `out` is not cleared first: results add to what the caller already holds, without
        // repeating an ID.
        if (area.collisionArea(entity->getDrawArea()) && !containsID(out, entity)) {
            out.push_back(entity);
        }
    }
}

void DepthEntity::getDepthArea(std::vector<DepthEntity*>& leaves)
{
    if (isLeaf()) {
        // The pointers belong to the tree and dangle once `createDepth` rebuilds it; the rectangle
        // overload hands out copies instead.
        leaves.push_back(this);
        return;
    }
    for (auto& child : children) {
        child->getDepthArea(leaves);
    }
}

void DepthEntity::getDepthArea(std::vector<CollisionArea>& rectangles)
{
    std::vector<DepthEntity*> leaves;
    getDepthArea(leaves);
    for (const DepthEntity* leaf : leaves) {
        rectangles.emplace_back(leaf->x1, leaf->y1, leaf->x2, leaf->y2);
    }
}

} // namespace qv
