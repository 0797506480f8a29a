#pragma once

#include "Scene/Stage/Board/CP_SlotLineControl.h"

namespace qv {

// One column of the board, its slots listed bottom to top: a slot's place is its row, and a run
// is followed back through the down neighbour.
class CP_ColSlotLineControl : public CP_SlotLineControl {
public:
    explicit CP_ColSlotLineControl(int column);

protected:
    int positionOf(const CP_SlotControl* slot) const override;
    CP_SlotControl* previousOf(const CP_SlotControl* slot) const override;
};

} // namespace qv
