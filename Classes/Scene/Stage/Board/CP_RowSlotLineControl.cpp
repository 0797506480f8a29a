/*
 * Gives the shared line code its row view: slots are ordered by column and runs traced leftwards,
 * while the index passed on is the row.
 */
#include "Scene/Stage/Board/CP_RowSlotLineControl.h"

#include "Scene/Stage/Board/CP_SlotControl.h"

namespace qv {

CP_RowSlotLineControl::CP_RowSlotLineControl(int row) : CP_SlotLineControl(row)
{
}

int CP_RowSlotLineControl::positionOf(const CP_SlotControl* slot) const
{
    return slot->getColumn();
}

CP_SlotControl* CP_RowSlotLineControl::previousOf(const CP_SlotControl* slot) const
{
    return slot->getLeft();
}

} // namespace qv
