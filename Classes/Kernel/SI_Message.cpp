/*
 * Carries a single code, which is all that cloning copies; another message class changes nothing.
 */
#include "Kernel/SI_Message.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_Message::SI_Message(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_Message::fromClone(SubjectInfo* other)
{
    if (auto* message = messageAs<SI_Message>(other)) {
        code = message->code;
    }
}

} // namespace qv
