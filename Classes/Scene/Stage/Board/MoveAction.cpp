/*
 * Exchanges the blocks of two slots; the dragged block is read first because the first
 * setSlotEntity call puts the neighbour's in its place.
 */
#include "Scene/Stage/Board/MoveAction.h"

#include "Scene/Stage/Board/CP_SlotControl.h"

namespace qv {

MoveAction::MoveAction(CP_SlotControl* dragSlot, CP_SlotControl* otherSlot, int moveID)
    : dragSlot(dragSlot), otherSlot(otherSlot), moveID(moveID)
{
}

void MoveAction::swapEntity()
{
    Entity* dragged = dragSlot->getSlotEntity();
    dragSlot->setSlotEntity(otherSlot->getSlotEntity());
    otherSlot->setSlotEntity(dragged);
}

} // namespace qv
