/*
 * Turns a static call into a posted message: the three public requests differ only in the code
 * they pass to sendGameCommand, which obtains a message, fills it and hands it to the command
 * pool.
 */
#include "Kernel/SI_GameCommandKindProcess.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SubjectInfoPool.h"

namespace qv {

SI_GameCommandKindProcess::SI_GameCommandKindProcess(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID)
{
}

void SI_GameCommandKindProcess::fromClone(SubjectInfo* other)
{
    if (auto* message = messageAs<SI_GameCommandKindProcess>(other)) {
        code = message->code;
        commandKind = message->commandKind;
    }
}

bool SI_GameCommandKindProcess::sendGameCommand(int requestCode, int kind)
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    // Owner 0 leaves the message with the message pool. That pool is null once destroyed, and the
    // request then reports false with nothing posted.
    auto* message = messages != nullptr ? messageCast<SI_GameCommandKindProcess>(messages->createRegistrySubjectInfo(kKind, 0)) : nullptr;
    if (message == nullptr) {
        return false;
    }
    message->code = requestCode;
    message->commandKind = kind;
    return GameCommandPool::sendSubjectInfo(message);
}

bool SI_GameCommandKindProcess::removeGameCommand(int kind)
{
    // The codes come from SI_GameCommandProcess, so requests by kind and by single process share
    // the same numbers.
    return sendGameCommand(SI_GameCommandProcess::kRemove, kind);
}

bool SI_GameCommandKindProcess::successGameCommand(int kind)
{
    return sendGameCommand(SI_GameCommandProcess::kSuccess, kind);
}

bool SI_GameCommandKindProcess::cancelGameCommand(int kind)
{
    return sendGameCommand(SI_GameCommandProcess::kCancel, kind);
}

} // namespace qv
