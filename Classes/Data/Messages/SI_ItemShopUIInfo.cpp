/*
 * Copies the balances and the two draw prices from another message of this type.
 */
#include "Data/Messages/SI_ItemShopUIInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_ItemShopUIInfo::SI_ItemShopUIInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_ItemShopUIInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_ItemShopUIInfo>(other);
    // A failed cast returns before the first assignment, leaving all four numbers unchanged.
    if (message == nullptr) {
        return;
    }
    cubes = message->cubes;
    gold = message->gold;
    cubePrice = message->cubePrice;
    goldPrice = message->goldPrice;
}

} // namespace qv
