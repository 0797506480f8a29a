#pragma once

#include "Scene/Stage/Board/CP_SlotLineControl.h"

namespace qv {

// One row of the board, its slots listed left to right: a slot's place is its column, and a run
// is followed back through the left neighbour.
class CP_RowSlotLineControl : public CP_SlotLineControl {
public:
    explicit CP_RowSlotLineControl(int row);

protected:
    int positionOf(const CP_SlotControl* slot) const override;
    CP_SlotControl* previousOf(const CP_SlotControl* slot) const override;
};

} // namespace qv
