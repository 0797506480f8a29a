/*
 * Copies a win's fight count and gold from another message of this type.
 */
#include "Data/Messages/SI_MatchReward.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_MatchReward::SI_MatchReward(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_MatchReward::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_MatchReward>(other);
    // For another type of message both numbers stay as they are.
    if (message == nullptr) {
        return;
    }
    battleCount = message->battleCount;
    score = message->score;
}

} // namespace qv
