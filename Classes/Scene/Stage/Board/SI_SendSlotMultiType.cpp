/*
 * Addresses the multiplier message to the action kind and copies its payload when it is cloned.
 */
#include "Scene/Stage/Board/SI_SendSlotMultiType.h"

#include "Kernel/MessageCast.h"
#include "Scene/Stage/Board/CP_SlotActionControl.h"

namespace qv {

SI_SendSlotMultiType::SI_SendSlotMultiType(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = CP_SlotActionControl::kKind;
}

void SI_SendSlotMultiType::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SendSlotMultiType>(other)) {
        multipleType = message->multipleType;
        entityIDs = message->entityIDs;
        // This copies pointers only: the clone refers to the same entities and does not keep them
        // alive.
        entities = message->entities;
    }
}

} // namespace qv
