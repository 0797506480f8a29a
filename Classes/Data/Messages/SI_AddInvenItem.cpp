/*
 * Clones the drawn-item message by pointer, so copy and source refer to the same entry of the item
 * table.
 */
#include "Data/Messages/SI_AddInvenItem.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_AddInvenItem::SI_AddInvenItem(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_AddInvenItem::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_AddInvenItem>(other);
    if (message == nullptr) {
        return;
    }
    item = message->item;
}

} // namespace qv
