/*
 * Copies the board's setup from another message, sharing the character but duplicating the slots.
 */
#include "Data/Messages/SI_SlotTableInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_SlotTableInfo::SI_SlotTableInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_SlotTableInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_SlotTableInfo>(other);
    if (message == nullptr) {
        return;
    }
    character = message->character;
    stageNumber = message->stageNumber;
    mode = message->mode;
    moveTime = message->moveTime;
    effectTime = message->effectTime;
    // Old slots go first, so none missing from the source survive. The source must therefore be
    // another message: copying from itself would empty the map being read.
    slots.allDeleteData();
    for (const auto& [slotType, slot] : message->slots) {
        slots.insertData(slotType, new SlotData(*slot));
    }
}

} // namespace qv
