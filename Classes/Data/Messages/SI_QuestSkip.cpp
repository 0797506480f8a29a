/*
 * Copies a skip request together with its answer from another message of this type.
 */
#include "Data/Messages/SI_QuestSkip.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_QuestSkip::SI_QuestSkip(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_QuestSkip::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_QuestSkip>(other);
    if (message == nullptr) {
        return;
    }
    quests = message->quests;
    newCubeCount = message->newCubeCount;
    // The copy points at the very same quest object, so its address still identifies the slot to
    // replace.
    skipQuest = message->skipQuest;
    success = message->success;
}

} // namespace qv
