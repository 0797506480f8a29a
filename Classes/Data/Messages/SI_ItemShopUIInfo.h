#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// The item shop's question: money and the prices of the two draws.
class SI_ItemShopUIInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x3000000;

    explicit SI_ItemShopUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int cubes = 0;
    int gold = 0;
    int cubePrice = 0;
    int goldPrice = 0;
};

} // namespace qv
