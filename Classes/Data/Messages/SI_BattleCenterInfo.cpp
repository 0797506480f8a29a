/*
 * Adds the battle centre's fields to the shared character part and clones both layers; the round
 * settings stay shared.
 */
#include "Data/Messages/SI_BattleCenterInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_BattleCenterInfo::SI_BattleCenterInfo(int ownerRegisterID) : SI_BattleCharacterInfo(kKind, ownerRegisterID) {}

void SI_BattleCenterInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_BattleCenterInfo>(other);
    if (message == nullptr) {
        return;
    }
    // Runs after the check, so a source that fails the cast leaves even the characters unchanged.
    SI_BattleCharacterInfo::fromClone(other);
    battleCount = message->battleCount;
    roundData = message->roundData;
    mode = message->mode;
    tutorialDone = message->tutorialDone;
}

} // namespace qv
