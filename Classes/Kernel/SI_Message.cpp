/*
 * Carries a bare code, which cloning copies; a message of another type is ignored.
 */
#include "Kernel/SI_Message.h"

namespace qv {

SI_Message::SI_Message(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_Message::fromClone(SubjectInfo* other)
{
    if (auto* message = dynamic_cast<SI_Message*>(other)) {
        code = message->code;
    }
}

} // namespace qv
