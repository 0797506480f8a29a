/*
 * Extends the battle characters' message with stage and mode, and copies both layers.
 */
#include "Data/Messages/SI_StageUIInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_StageUIInfo::SI_StageUIInfo(int ownerRegisterID) : SI_BattleCharacterInfo(kKind, ownerRegisterID) {}

void SI_StageUIInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_StageUIInfo>(other);
    if (message == nullptr) {
        return;
    }
    // Runs after the check, so a mismatched message changes neither the base's fields nor these.
    SI_BattleCharacterInfo::fromClone(other);
    stageNumber = message->stageNumber;
    mode = message->mode;
}

} // namespace qv
