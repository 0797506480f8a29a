/*
 * Carries a gold change to the player record and back, and clones request and answer together.
 */
#include "Data/Messages/SI_AddGoldInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_AddGoldInfo::SI_AddGoldInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_AddGoldInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_AddGoldInfo>(other);
    // A source that fails the cast leaves the amount and outcome as they were.
    if (message == nullptr) {
        return;
    }
    gold = message->gold;
    success = message->success;
    goldAfter = message->goldAfter;
}

} // namespace qv
