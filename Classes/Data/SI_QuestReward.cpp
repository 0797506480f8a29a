/*
 * Copies a quest's reward from another message of this type.
 */
#include "Data/SI_QuestReward.h"

namespace qv {

SI_QuestReward::SI_QuestReward(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_QuestReward::fromClone(SubjectInfo* other)
{
    auto* message = dynamic_cast<SI_QuestReward*>(other);
    if (message == nullptr) {
        return;
    }
    cube = message->cube;
    gold = message->gold;
    // The mark travels with the amounts, so a copy of a checked reward counts as checked.
    verified = message->verified;
}

} // namespace qv
