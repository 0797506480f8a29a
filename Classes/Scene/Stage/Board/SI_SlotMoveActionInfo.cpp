/*
 * Carries a swap of two slots as a message: sendMoveAction builds it and posts it to the command
 * pool, and overlapSubjectPermission decides whether a queued request may stay beside a newer one.
 */
#include "Scene/Stage/Board/SI_SlotMoveActionInfo.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Scene/Stage/Board/CP_SlotActionControl.h"

namespace qv {

SI_SlotMoveActionInfo::SI_SlotMoveActionInfo(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = CP_SlotActionControl::kKind;
}

void SI_SlotMoveActionInfo::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SlotMoveActionInfo>(other)) {
        dragSlot = message->dragSlot;
        otherSlot = message->otherSlot;
    }
}

bool SI_SlotMoveActionInfo::overlapSubjectPermission(SubjectInfo* newcomer)
{
    auto* newer = messageAs<SI_SlotMoveActionInfo>(newcomer);
    if (newer == nullptr || newer->code != kCode) {
        return true;
    }
    // Both roles are compared crosswise: with a swap of A and B queued, a newer swap of B and C
    // matches through its dragSlot, so the answer is false and the queued one gives way.
    const bool shares = newer->dragSlot == dragSlot || newer->otherSlot == otherSlot ||
                        newer->dragSlot == otherSlot || newer->otherSlot == dragSlot;
    return !shares;
}

void SI_SlotMoveActionInfo::sendMoveAction(CP_SlotControl* dragSlot, CP_SlotControl* otherSlot, int ownerRegisterID)
{
    auto* message = new SI_SlotMoveActionInfo(ownerRegisterID);
    message->dragSlot = dragSlot;
    message->otherSlot = otherSlot;
    GameCommandPool::sendSubjectInfo(message);
}

} // namespace qv
