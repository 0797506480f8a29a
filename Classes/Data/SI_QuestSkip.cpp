/*
 * Copies a quest skip with its request and its answer.
 */
#include "Data/SI_QuestSkip.h"

namespace qv {

SI_QuestSkip::SI_QuestSkip(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_QuestSkip::fromClone(SubjectInfo* other)
{
    auto* message = dynamic_cast<SI_QuestSkip*>(other);
    if (message == nullptr) {
        return;
    }
    quests = message->quests;
    newCubeCount = message->newCubeCount;
    // This points to the same quest object as the source, not to a duplicate of it.
    skipQuest = message->skipQuest;
    success = message->success;
}

} // namespace qv
