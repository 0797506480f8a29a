#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

class ShopDataInfo;

// The attack-plus offer's question: the mode, the player's money, the price and the first cube offer
// of the coin shop.
class SI_CheatInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x4000e;

    explicit SI_CheatInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int mode = 0;
    int cubes = 0;
    int gold = 0;
    int price = 0;  // cubes
    const ShopDataInfo* coinShopValue = nullptr;  // not owned
};

} // namespace qv
