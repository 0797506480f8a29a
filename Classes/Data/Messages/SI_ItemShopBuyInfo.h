#pragma once

#include "Data/Records/InvenDataInfo.h"
#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// A draw in the item shop: the item table charges the draw's price through the player record, draws
// the item and adds it to the inventory.
class SI_ItemShopBuyInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x3000001;

    explicit SI_ItemShopBuyInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int cubes = 0;  // filled after the draw
    int gold = 0;
    int cubePrice = 0;
    int goldPrice = 0;
    int currency = 0;  // 1 cubes, 2 gold
    InvenDataInfo newItem;  // a copy of the drawn entry
    bool success = false;
};

} // namespace qv
