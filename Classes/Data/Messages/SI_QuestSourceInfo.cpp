/*
 * Copies a battle event from another message of this type; one class serves hits and level-ups.
 */
#include "Data/Messages/SI_QuestSourceInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_QuestSourceInfo::SI_QuestSourceInfo(int ownerRegisterID) : SI_InternalData(kKind, ownerRegisterID) {}

void SI_QuestSourceInfo::fromClone(SubjectInfo* other)
{
    // All nine fields are copied whatever the event is, so values of an earlier event do not
    // linger; a mismatch changes none.
    if (auto* event = messageAs<SI_QuestSourceInfo>(other)) {
        hitKind = event->hitKind;
        actionType = event->actionType;
        characterLevel = event->characterLevel;
        characterIndex = event->characterIndex;
        round = event->round;
        damageDealt = event->damageDealt;
        damageTaken = event->damageTaken;
        won = event->won;
        levelUp = event->levelUp;
    }
}

} // namespace qv
