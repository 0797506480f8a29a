#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// The match control's question after a win: the fight count (in the campaign the map) and the gold
// the win pays.
class SI_MatchReward : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x4000c;

    explicit SI_MatchReward(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int battleCount = 0;
    int score = 0;  // gold
};

} // namespace qv
