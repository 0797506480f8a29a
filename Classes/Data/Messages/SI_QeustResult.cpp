#include "Data/Messages/SI_QeustResult.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_QeustResult::SI_QeustResult(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_QeustResult::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_QeustResult>(other);
    if (message == nullptr) {
        return;
    }
    // Copies three pointers, not the quests: both messages then refer to the same objects, and
    // empty slots stay empty.
    quests = message->quests;
}

} // namespace qv
