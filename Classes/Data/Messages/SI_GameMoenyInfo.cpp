/*
 * Clones the money and heart broadcast as plain values with no pointers, so a copy stays a
 * snapshot of the moment the message was filled.
 */
#include "Data/Messages/SI_GameMoenyInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_GameMoenyInfo::SI_GameMoenyInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_GameMoenyInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_GameMoenyInfo>(other);
    if (message == nullptr) {
        return;
    }
    cube = message->cube;
    gold = message->gold;
    heartCount = message->heartCount;
    heartsFull = message->heartsFull;
    refillText = message->refillText;
}

} // namespace qv
