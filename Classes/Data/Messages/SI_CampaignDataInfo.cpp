/*
 * Clones the versus screen's question; the worn items stay pointers to the catalogue records, and
 * what is not yet filled travels as null or -1.
 */
#include "Data/Messages/SI_CampaignDataInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_CampaignDataInfo::SI_CampaignDataInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_CampaignDataInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_CampaignDataInfo>(other);
    if (message == nullptr) {
        return;
    }
    attackItem = message->attackItem;
    defenceItem = message->defenceItem;
    myLevel = message->myLevel;
    opponentLevel = message->opponentLevel;
    myIndex = message->myIndex;
    opponentIndex = message->opponentIndex;
}

} // namespace qv
