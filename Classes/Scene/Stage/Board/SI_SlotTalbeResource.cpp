/*
 * Carries the board's nodes from the battle HUD, copies the references into a clone and looks up a
 * gauge's bar or anchor by block kind.
 */
#include "Scene/Stage/Board/SI_SlotTalbeResource.h"

#include "Kernel/MessageCast.h"
#include "Scene/Stage/Board/eSlotBlockType.h"

namespace qv {

SI_SlotTalbeResource::SI_SlotTalbeResource(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
}

void SI_SlotTalbeResource::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SlotTalbeResource>(other)) {
        uiOwner = message->uiOwner;
        boardNode = message->boardNode;
        guageBars = message->guageBars;
        timeUpNode = message->timeUpNode;
        guageAnchors = message->guageAnchors;
    }
}

gfx::Sprite* SI_SlotTalbeResource::getGuageBar(int blockType) const
{
    // Kinds count from 1 and the array from 0: kind 1 reads index 0, kind 4 index 3. Kinds 0 and 5
    // give null before an index is formed.
    return isSlotBlockType(blockType) ? guageBars[static_cast<std::size_t>(blockType - 1)].get() : nullptr;
}

gfx::Node* SI_SlotTalbeResource::getGuageAnchor(int blockType) const
{
    return isSlotBlockType(blockType) ? guageAnchors[static_cast<std::size_t>(blockType - 1)].get() : nullptr;
}

} // namespace qv
