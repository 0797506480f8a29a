/*
 * Asks whether a process kind is at rest: the answer starts as stopped, so silence means rest and
 * one busy receiver is enough to turn it.
 */
#include "Scene/Stage/Board/SI_SlotStopCheck.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_SlotStopCheck::SI_SlotStopCheck(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
}

void SI_SlotStopCheck::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SlotStopCheck>(other)) {
        stopped = message->stopped;
    }
}

bool SI_SlotStopCheck::overlapSubjectPermission(SubjectInfo* newcomer)
{
    auto* newer = messageAs<SI_SlotStopCheck>(newcomer);
    return newer == nullptr || newer->code != code || newer->commandKind != commandKind;
}

void SI_SlotStopCheck::reportBusy()
{
    // Cleared before successMsg, so the answer already says busy when the delivery ends.
    stopped = false;
    successMsg();
}

} // namespace qv
