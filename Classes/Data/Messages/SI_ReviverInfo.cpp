/*
 * Copies the terms of a revival offer from another message of this type.
 */
#include "Data/Messages/SI_ReviverInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_ReviverInfo::SI_ReviverInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_ReviverInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_ReviverInfo>(other);
    if (message == nullptr) {
        return;
    }
    mode = message->mode;
    cubes = message->cubes;
    gold = message->gold;
    price = message->price;
    share = message->share;
    // Only the pointer is copied: neither message frees the offer, and it must outlive both.
    cubeOffer = message->cubeOffer;
}

} // namespace qv
