/*
 * Copies a quest's payout and its checked state from another message of this type.
 */
#include "Data/Messages/SI_QuestReward.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_QuestReward::SI_QuestReward(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_QuestReward::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_QuestReward>(other);
    if (message == nullptr) {
        return;
    }
    cube = message->cube;
    gold = message->gold;
    // Travels with the amounts, so a copy of an unchecked reward stays unchecked.
    verified = message->verified;
}

} // namespace qv
