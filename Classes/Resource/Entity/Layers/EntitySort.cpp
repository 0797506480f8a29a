/*
 * Orders lists of borrowed entity pointers for drawing. The comparisons read z-order, id, world
 * position and drawn height from the entities as they run, and each sort passes one of them to
 * std::sort. The two mixed comparisons settle their first key themselves and leave ties to one of
 * the plain comparisons.
 */
#include "Resource/Entity/Layers/EntitySort.h"

#include "Resource/Entity/Entities/Entity.h"

#include <algorithm>
#include <cstdlib>

namespace qv {

namespace {

int drawnHeight(const Entity* entity)
{
    const CollisionArea area = entity->getDrawArea();
    // The absolute value makes the height independent of which edge is larger: y1 = 10, y2 = 50
    // and y1 = 50, y2 = 10 both give 40.
    return std::abs(area.y2 - area.y1);
}

} // namespace

bool EntitySort::zOrderProcess(const Entity* a, const Entity* b)
{
    if (a->getZOrder() != b->getZOrder()) {
        return a->getZOrder() < b->getZOrder();
    }
    return a->getEntityID() < b->getEntityID();
}

bool EntitySort::positionProcess(const Entity* a, const Entity* b)
{
    const gfx::Point pa = a->getWorldPosition();
    const gfx::Point pb = b->getWorldPosition();
    // The comparison is exact on purpose of ordering: std::sort needs ties to be transitive, which
    // a tolerance would break.
    if (pa.y != pb.y) {
        return pa.y > pb.y;
    }
    if (pa.x != pb.x) {
        return pa.x < pb.x;
    }
    return drawnHeight(a) > drawnHeight(b);
}

bool EntitySort::zOrderWithPositionProcess(const Entity* a, const Entity* b)
{
    if (a->getZOrder() != b->getZOrder()) {
        return a->getZOrder() < b->getZOrder();
    }
    return positionProcess(a, b);
}

bool EntitySort::positionWithZOrderProcess(const Entity* a, const Entity* b)
{
    const float ya = a->getWorldPosition().y;
    const float yb = b->getWorldPosition().y;
    if (ya != yb) {
        return ya > yb;
    }
    return zOrderProcess(a, b);
}

void EntitySort::zOrderSort(std::vector<Entity*>& list)
{
    std::sort(list.begin(), list.end(), &zOrderProcess);
}

void EntitySort::positionSort(std::vector<Entity*>& list)
{
    std::sort(list.begin(), list.end(), &positionProcess);
}

void EntitySort::zOrderWithPositionSort(std::vector<Entity*>& list)
{
    std::sort(list.begin(), list.end(), &zOrderWithPositionProcess);
}

void EntitySort::positionWithZOrderSort(std::vector<Entity*>& list)
{
    std::sort(list.begin(), list.end(), &positionWithZOrderProcess);
}

} // namespace qv
