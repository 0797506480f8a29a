#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// The player's hit points carried from one survival fight to the next: stored with the write flag,
// fetched without it.
class SI_BattleResultInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x40006;

    explicit SI_BattleResultInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    float value = 0.0f;
};

} // namespace qv
