/*
 * Copies the round control's answer between messages.
 */
#include "Data/SI_RoundInfo.h"

namespace qv {

SI_RoundInfo::SI_RoundInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_RoundInfo::fromClone(SubjectInfo* other)
{
    auto* message = dynamic_cast<SI_RoundInfo*>(other);
    if (message == nullptr) {
        return;
    }
    battleCount = message->battleCount;
    mode = message->mode;
    // Both messages now point to the same settings, so an edit through one shows in the other.
    roundData = message->roundData;
}

} // namespace qv
