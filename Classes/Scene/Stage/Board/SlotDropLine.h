#pragma once

#include "Scene/Stage/Board/SlotTableGeometry.h"

#include <array>

namespace qv {

class CP_SlotControl;
class Entity;

// One column's refill bookkeeping, both by row: the cells waiting for a block, and the block
// that will end in each row (blocks taken out of opened cells and new ones stacked above the
// board). Owned by the drop action; the slots are borrowed, each block holds the table pool's
// reference while it is here.
class SlotDropLine {
public:
    std::array<CP_SlotControl*, kSlotRows> openSlots{};   // null where the cell waits for nothing
    std::array<Entity*, kSlotRows> blocks{};              // the block that ends in each row
};

} // namespace qv
