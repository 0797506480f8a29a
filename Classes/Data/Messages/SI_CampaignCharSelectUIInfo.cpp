/*
 * Clones the campaign character screen's question, sharing all the records it points to.
 */
#include "Data/Messages/SI_CampaignCharSelectUIInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_CampaignCharSelectUIInfo::SI_CampaignCharSelectUIInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_CampaignCharSelectUIInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_CampaignCharSelectUIInfo>(other);
    if (message == nullptr) {
        return;
    }
    cubes = message->cubes;
    gold = message->gold;
    // The list and the inventory map are duplicated, but freeItems below stays a pointer to the
    // item table's own map, so changes there show in the copy.
    characters = message->characters;
    inventory = message->inventory;
    freeItems = message->freeItems;
    selectedPosition = message->selectedPosition;
}

} // namespace qv
