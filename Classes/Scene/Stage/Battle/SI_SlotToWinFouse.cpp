/*
 * Addresses the win-pose request to the match control; side and block type are plain integers,
 * copied only when the source casts to this type.
 */
#include "Scene/Stage/Battle/SI_SlotToWinFouse.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_SlotToWinFouse::SI_SlotToWinFouse(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = kMatchControlKind;
}

void SI_SlotToWinFouse::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SlotToWinFouse>(other)) {
        side = message->side;
        blockType = message->blockType;
    }
}

} // namespace qv
