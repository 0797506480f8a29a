/*
 * Posts removal requests to the action kind and drops a queued request when the same slot is asked
 * for again, so that repeated requests for one slot do not pile up.
 */
#include "Scene/Stage/Board/SI_SlotDeleteActionInfo.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Scene/Stage/Board/CP_SlotActionControl.h"

namespace qv {

SI_SlotDeleteActionInfo::SI_SlotDeleteActionInfo(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = CP_SlotActionControl::kKind;
}

void SI_SlotDeleteActionInfo::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SlotDeleteActionInfo>(other)) {
        slot = message->slot;
    }
}

bool SI_SlotDeleteActionInfo::overlapSubjectPermission(SubjectInfo* newcomer)
{
    auto* newer = messageAs<SI_SlotDeleteActionInfo>(newcomer);
    // Slots are compared by pointer, not by cell position. The null and code tests come first, so
    // the slot is read only from another removal request.
    return newer == nullptr || newer->code != kCode || newer->slot != slot;
}

void SI_SlotDeleteActionInfo::sendDeleteAction(CP_SlotControl* slot, int ownerRegisterID)
{
    auto* message = new SI_SlotDeleteActionInfo(ownerRegisterID);
    message->slot = slot;
    GameCommandPool::sendSubjectInfo(message);
}

} // namespace qv
