#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

class ShopDataInfo;

// The heart shop's question to the player record: money, the price of a full refill, and the
// cube offer to suggest when the cubes do not suffice (the last offer that covers the price).
class SI_HeartUIInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x3000003;

    explicit SI_HeartUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int cubes = 0;
    int gold = 0;
    int heartCount = 0;
    int refillPrice = 0;
    std::string refillText;
    const ShopDataInfo* cubeOffer = nullptr;  // not owned; null when no offer covers the price
};

} // namespace qv
