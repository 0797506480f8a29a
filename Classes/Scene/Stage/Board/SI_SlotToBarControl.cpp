/*
 * Builds the message that reports earned actions, addressed to the battle centre from the start,
 * and copies its four fields when the message is cloned.
 */
#include "Scene/Stage/Board/SI_SlotToBarControl.h"

#include "Kernel/MessageCast.h"
#include "Scene/Stage/Board/SlotTableCode.h"

namespace qv {

SI_SlotToBarControl::SI_SlotToBarControl(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = kBattleCenterKind;
}

void SI_SlotToBarControl::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SlotToBarControl>(other)) {
        blockType = message->blockType;
        count = message->count;
        focus = message->focus;
        extraBlock = message->extraBlock;
    }
}

} // namespace qv
