/*
 * Clones the attack-plus question; the money and price are a snapshot, while the cube offer still
 * points to the same record as the source's.
 */
#include "Data/Messages/SI_CheatInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_CheatInfo::SI_CheatInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_CheatInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_CheatInfo>(other);
    if (message == nullptr) {
        return;
    }
    mode = message->mode;
    cubes = message->cubes;
    gold = message->gold;
    price = message->price;
    coinShopValue = message->coinShopValue;
}

} // namespace qv
