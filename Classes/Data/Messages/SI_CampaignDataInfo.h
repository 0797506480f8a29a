#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

class ItemDataInfo;

// The versus screen's campaign question: both levels and characters, and the items the player's
// character wears.
class SI_CampaignDataInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x40007;

    explicit SI_CampaignDataInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    const ItemDataInfo* attackItem = nullptr;  // the catalogue record of the worn weapon, not owned
    const ItemDataInfo* defenceItem = nullptr;  // the worn armour
    int myLevel = -1;
    int opponentLevel = -1;
    int myIndex = -1;
    int opponentIndex = -1;
};

} // namespace qv
