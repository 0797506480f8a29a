/*
 * Carries the charge and outcome of a shop draw from one message to another of its type.
 */
#include "Data/Messages/SI_ItemShopBuyInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_ItemShopBuyInfo::SI_ItemShopBuyInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_ItemShopBuyInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_ItemShopBuyInfo>(other);
    if (message == nullptr) {
        return;
    }
    cubes = message->cubes;
    gold = message->gold;
    cubePrice = message->cubePrice;
    goldPrice = message->goldPrice;
    currency = message->currency;
    // Copied by value, so this message holds its own entry and not a pointer into the source.
    newItem = message->newItem;
    success = message->success;
}

} // namespace qv
