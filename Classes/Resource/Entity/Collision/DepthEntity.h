#pragma once

#include "Resource/Entity/Collision/CollisionArea.h"

#include <array>
#include <memory>
#include <vector>

namespace qv {

class Entity;
class SI_TouchInfo;

// A quadtree node over a rectangle of a layer, to find the layer's entities by position and to
// collect the visible ones. An entity is registered in every leaf its drawn extent meets; moving
// entities are kept apart at the root and tested one by one. The root is part of its layer; the
// entities are borrowed (the layer owns them). Main thread only.
class DepthEntity : public CollisionArea {
public:
    DepthEntity() = default;
    ~DepthEntity() override;

    // This node covers the rectangle; with depth >= 1 it gets four children of depth - 1 over the
    // quarters (lower left, lower right, upper left, upper right), replacing any it had.
    void createDepth(DepthEntity* parent, int x1, int y1, int x2, int y2, int depth);

    // Registers `entity` in every leaf its drawn extent meets.
    void pushEntity(Entity* entity);
    // Takes `entity` out of every leaf (and, at the root, out of the moving list).
    void eraseEntity(Entity* entity);
    // Root only: the entity leaves the tree for the moving list, and comes back.
    void moveRegister(Entity* entity);
    void unMoveRegister(Entity* entity);

    // The first entity whose `collisionPoint` holds at (x, y): leaves in order, then the moving
    // list; null when none.
    Entity* collisionEntity(int x, int y);
    // With the world point of a single touch, or of each point of a multi-touch in identifier order.
    Entity* collisionEntity(SI_TouchInfo* touch);
    // Root only: the entities of every leaf meeting the rectangle, each once, in leaf order, then
    // the moving entities whose drawn extent meets it.
    void areaEntity(int x1, int y1, int x2, int y2, std::vector<Entity*>& out);
    void getDepthArea(std::vector<DepthEntity*>& leaves);
    void getDepthArea(std::vector<CollisionArea>& rectangles);
    // Debugging aid; draws nothing in this build.
    void drawArea() const {}

    int getDepth() const { return depth; }
    bool isLeaf() const { return children[0] == nullptr; }
    const std::vector<Entity*>& getEntities() const { return entities; }
    const std::vector<Entity*>& getMoveEntities() const { return moveEntities; }

private:
    // Whether the entity's drawn extent (in the layer's space) meets this node's rectangle.
    bool meets(const Entity* entity) const;
    void collectLeafEntities(const CollisionArea& area, std::vector<Entity*>& out);

    DepthEntity* parent = nullptr;                          // null for the root
    std::array<std::unique_ptr<DepthEntity>, 4> children;   // null in leaves
    int depth = 0;                                          // levels below this node
    std::vector<Entity*> entities;                          // leaves: registered here
    std::vector<Entity*> moveEntities;                      // root: moving entities
};

} // namespace qv
