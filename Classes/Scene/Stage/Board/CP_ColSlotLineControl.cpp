/*
 * Gives the shared line code its column view: slots are ordered by row and runs traced downwards,
 * while the index passed on is the column.
 */
#include "Scene/Stage/Board/CP_ColSlotLineControl.h"

#include "Scene/Stage/Board/CP_SlotControl.h"

namespace qv {

CP_ColSlotLineControl::CP_ColSlotLineControl(int column) : CP_SlotLineControl(column)
{
}

int CP_ColSlotLineControl::positionOf(const CP_SlotControl* slot) const
{
    return slot->getRow();
}

CP_SlotControl* CP_ColSlotLineControl::previousOf(const CP_SlotControl* slot) const
{
    return slot->getDown();
}

} // namespace qv
