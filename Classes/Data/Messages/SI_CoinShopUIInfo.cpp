/*
 * Clones the coin shop's question; the copy has offer lists of its own, but their entries point to
 * the same offers as the source's.
 */
#include "Data/Messages/SI_CoinShopUIInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_CoinShopUIInfo::SI_CoinShopUIInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_CoinShopUIInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_CoinShopUIInfo>(other);
    if (message == nullptr) {
        return;
    }
    cubes = message->cubes;
    gold = message->gold;
    goldOffers = message->goldOffers;
    cubeOffers = message->cubeOffers;
}

} // namespace qv
