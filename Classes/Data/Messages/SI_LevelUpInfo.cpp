/*
 * Copies a level-up request, answered or not, into another message of its type.
 */
#include "Data/Messages/SI_LevelUpInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_LevelUpInfo::SI_LevelUpInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_LevelUpInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_LevelUpInfo>(other);
    if (message == nullptr) {
        return;
    }
    characterIndex = message->characterIndex;
    characterName = message->characterName;
    price = message->price;
    // Answer fields are copied whether filled or not: an unanswered source overwrites an answer
    // held here.
    goldAfter = message->goldAfter;
    success = message->success;
}

} // namespace qv
