/*
 * Clones the equip message's inventory indexes and character.
 */
#include "Data/Messages/SI_ItemEquipInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_ItemEquipInfo::SI_ItemEquipInfo(int ownerRegisterID) : SI_InternalData(kKind, ownerRegisterID) {}

void SI_ItemEquipInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_ItemEquipInfo>(other);
    if (message == nullptr) {
        return;
    }
    // The base's forward flag is not among the copied fields, so the copy keeps its own.
    invenIndex = message->invenIndex;
    replacedInvenIndex = message->replacedInvenIndex;
    character = message->character;
}

} // namespace qv
