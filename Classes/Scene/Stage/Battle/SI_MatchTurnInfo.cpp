/*
 * Sets no commandKind of its own, as no single control is addressed; the block pointers are copied
 * plainly, so a clone keeps neither block alive.
 */
#include "Scene/Stage/Battle/SI_MatchTurnInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_MatchTurnInfo::SI_MatchTurnInfo(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID) {}

void SI_MatchTurnInfo::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_MatchTurnInfo>(other)) {
        myBlock = message->myBlock;
        otherBlock = message->otherBlock;
        round = message->round;
        lastRound = message->lastRound;
    }
}

} // namespace qv
