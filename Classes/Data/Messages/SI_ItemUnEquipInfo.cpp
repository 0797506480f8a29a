/*
 * Ties the take-off request to its kind and copies its two indices from another such message.
 */
#include "Data/Messages/SI_ItemUnEquipInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_ItemUnEquipInfo::SI_ItemUnEquipInfo(int ownerRegisterID) : SI_InternalData(kKind, ownerRegisterID) {}

void SI_ItemUnEquipInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_ItemUnEquipInfo>(other);
    // On a mismatch both indices keep their values, -1 by default.
    if (message == nullptr) {
        return;
    }
    invenIndex = message->invenIndex;
    character = message->character;
}

} // namespace qv
