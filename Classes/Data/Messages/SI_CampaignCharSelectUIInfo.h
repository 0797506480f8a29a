#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <map>
#include <vector>

namespace qv {

class AvataDataInfo;
class InvenDataInfo;

// The campaign character screen's question: money, the characters, the inventory and its free items,
// and where the selected character stands in the list.
class SI_CampaignCharSelectUIInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x50002;

    explicit SI_CampaignCharSelectUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int cubes = 0;
    int gold = 0;
    std::vector<AvataDataInfo*> characters;  // not owned
    std::map<int, InvenDataInfo*> inventory;  // by inventory index, not owned
    const std::map<int, InvenDataInfo*>* freeItems = nullptr;  // the item table's free items
    int selectedPosition = -1;
};

} // namespace qv
