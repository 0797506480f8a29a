#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <vector>

namespace qv {

class ShopDataInfo;

// The coin shop's question to the player record: money and the gold and cube offers.
class SI_CoinShopUIInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x3000002;

    explicit SI_CoinShopUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int cubes = 0;
    int gold = 0;
    std::vector<const ShopDataInfo*> goldOffers;  // the player record's offers, not owned
    std::vector<const ShopDataInfo*> cubeOffers;
};

} // namespace qv
