#pragma once

#include <set>

namespace qv {

class CP_SlotControl;

// Orders slots by cell, bottom row first and left to right in a row, so that whatever walks a set
// of slots (sending removals, lights, marks) does it in the same order on every run.
struct SlotCellOrder {
    bool operator()(const CP_SlotControl* first, const CP_SlotControl* second) const;
};

// A set of slots without duplicates, in cell order.
using SlotSet = std::set<CP_SlotControl*, SlotCellOrder>;

} // namespace qv
