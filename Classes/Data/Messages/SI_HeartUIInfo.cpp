/*
 * Clones the heart shop's question; the suggested offer is shared by pointer, and a null one stays
 * null, so a reader must check it in a copy too.
 */
#include "Data/Messages/SI_HeartUIInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_HeartUIInfo::SI_HeartUIInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_HeartUIInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_HeartUIInfo>(other);
    if (message == nullptr) {
        return;
    }
    cubes = message->cubes;
    gold = message->gold;
    heartCount = message->heartCount;
    refillPrice = message->refillPrice;
    refillText = message->refillText;
    cubeOffer = message->cubeOffer;
}

} // namespace qv
