#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// The battle screen's question: money, the retry price, the mode and the hearts.
class SI_MatchUIInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x40008;

    explicit SI_MatchUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int cubes = 0;
    int gold = 0;
    int retryPrice = 0;
    int mode = 0;
    int hearts = 0;
};

} // namespace qv
