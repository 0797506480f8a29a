/*
 * Posts refill requests to the action kind; a queued one is withdrawn by a later match check of
 * its slot, not by another refill.
 */
#include "Scene/Stage/Board/SI_SlotDropActionInfo.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Scene/Stage/Board/CP_SlotActionControl.h"
#include "Scene/Stage/Board/SI_SlotCheckActionInfo.h"

namespace qv {

SI_SlotDropActionInfo::SI_SlotDropActionInfo(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = CP_SlotActionControl::kKind;
}

void SI_SlotDropActionInfo::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SlotDropActionInfo>(other)) {
        slot = message->slot;
    }
}

bool SI_SlotDropActionInfo::overlapSubjectPermission(SubjectInfo* newcomer)
{
    auto* check = messageAs<SI_SlotCheckActionInfo>(newcomer);
    // The code compared is the check's, not this message's own: a second refill for the same slot
    // yields true and both stay, while a check holding the same slot pointer yields false.
    return check == nullptr || check->code != SI_SlotCheckActionInfo::kCode || check->slot != slot;
}

void SI_SlotDropActionInfo::sendDropAction(CP_SlotControl* slot, int ownerRegisterID)
{
    auto* message = new SI_SlotDropActionInfo(ownerRegisterID);
    message->slot = slot;
    GameCommandPool::sendSubjectInfo(message);
}

} // namespace qv
