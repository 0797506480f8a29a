/*
 * Copies the quest slots between messages.
 */
#include "Data/SI_QeustResult.h"

namespace qv {

SI_QeustResult::SI_QeustResult(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_QeustResult::fromClone(SubjectInfo* other)
{
    auto* message = dynamic_cast<SI_QeustResult*>(other);
    if (message == nullptr) {
        return;
    }
    // All three slots are overwritten, including with null where the source has no quest.
    quests = message->quests;
}

} // namespace qv
