/*
 * Clones a sale with its price and resulting balances; the forward flag is left out, so a fresh
 * copy is not marked for passing on.
 */
#include "Data/Messages/SI_ItemSellInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_ItemSellInfo::SI_ItemSellInfo(int ownerRegisterID) : SI_InternalData(kKind, ownerRegisterID) {}

void SI_ItemSellInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_ItemSellInfo>(other);
    if (message == nullptr) {
        return;
    }
    invenIndex = message->invenIndex;
    price = message->price;
    goldAfter = message->goldAfter;
    cubeAfter = message->cubeAfter;
}

} // namespace qv
