/*
 * Copies the figures the battle screen shows from another message of this type.
 */
#include "Data/Messages/SI_MatchUIInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_MatchUIInfo::SI_MatchUIInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_MatchUIInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_MatchUIInfo>(other);
    // The check comes first because everything below reads through the pointer, which is null on a
    // mismatch.
    if (message == nullptr) {
        return;
    }
    cubes = message->cubes;
    gold = message->gold;
    retryPrice = message->retryPrice;
    mode = message->mode;
    hearts = message->hearts;
}

} // namespace qv
