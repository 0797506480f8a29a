#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

class ShopDataInfo;

// The revival offer's question: the mode, the player's money, the revival price and share of hit
// points, and the first cube offer of the coin shop.
class SI_ReviverInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x4000d;

    explicit SI_ReviverInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int mode = 0;
    int cubes = 0;
    int gold = 0;
    int price = 0;  // cubes
    float share = 0.0f;  // of the hit points restored
    const ShopDataInfo* cubeOffer = nullptr;  // not owned
};

} // namespace qv
