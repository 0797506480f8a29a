/*
 * Carries a target kind, a list of command ids and a code; cloning copies these three and leaves
 * the shared record, such as priority and observer ids, untouched.
 */
#include "Kernel/SI_CommandProcess.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_CommandProcess::SI_CommandProcess(int code, int ownerRegisterID)
    : SubjectInfoRegistry(kKind, ownerRegisterID), code(code)
{
}

void SI_CommandProcess::fromClone(SubjectInfo* other)
{
    if (auto* message = messageAs<SI_CommandProcess>(other)) {
        commandIDs = message->commandIDs;
        commandKind = message->commandKind;
        code = message->code;
    }
}

} // namespace qv
