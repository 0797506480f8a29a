/*
 * Clones the battle control's question in two layers, the shared characters first, then its own
 * fields.
 */
#include "Data/Messages/SI_BattleInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_BattleInfo::SI_BattleInfo(int ownerRegisterID) : SI_BattleCharacterInfo(kKind, ownerRegisterID) {}

void SI_BattleInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_BattleInfo>(other);
    if (message == nullptr) {
        return;
    }
    SI_BattleCharacterInfo::fromClone(other);
    battleCount = message->battleCount;
    mode = message->mode;
    // The old slots go first, so that the source's kinds alone remain; each record is allocated
    // anew because either message owns its slots.
    slots.allDeleteData();
    for (const auto& [slotType, slot] : message->slots) {
        slots.insertData(slotType, new SlotData(*slot));
    }
    myHp = message->myHp;
    otherHp = message->otherHp;
}

} // namespace qv
