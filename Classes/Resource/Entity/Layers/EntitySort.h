#pragma once

#include <vector>

namespace qv {

class Entity;

// The drawing orders of entity lists. Each comparison is true when `a` goes first; each sort
// sorts a list with the comparison of the same name (not stable: the comparisons decide ties
// themselves, by entity id or by height).
class EntitySort {
public:
    // Smaller z-order first; equal z-orders by entity id (older first).
    static bool zOrderProcess(const Entity* a, const Entity* b);
    // On world positions: higher on screen first (so lower entities are drawn over it), then
    // further left, then the taller drawn extent.
    static bool positionProcess(const Entity* a, const Entity* b);
    // By z-order; equal z-orders by position.
    static bool zOrderWithPositionProcess(const Entity* a, const Entity* b);
    // By height on screen; equal heights by z-order.
    static bool positionWithZOrderProcess(const Entity* a, const Entity* b);

    static void zOrderSort(std::vector<Entity*>& list);
    static void positionSort(std::vector<Entity*>& list);
    static void zOrderWithPositionSort(std::vector<Entity*>& list);
    static void positionWithZOrderSort(std::vector<Entity*>& list);
};

} // namespace qv
