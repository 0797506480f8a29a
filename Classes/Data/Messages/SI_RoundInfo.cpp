/*
 * Copies the fight count, mode and settings pointer from another message of this type.
 */
#include "Data/Messages/SI_RoundInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_RoundInfo::SI_RoundInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_RoundInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_RoundInfo>(other);
    if (message == nullptr) {
        return;
    }
    battleCount = message->battleCount;
    mode = message->mode;
    // Both messages share one settings object, so a change through either shows in both.
    roundData = message->roundData;
}

} // namespace qv
