#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// Gold for the player record to add (a reward, a store purchase); a negative amount is a spend,
// made only when the gold suffices. The record answers with the outcome and the new balance.
class SI_AddGoldInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x2000007;

    explicit SI_AddGoldInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int gold = 0;
    bool success = false;  // set by the player record
    int goldAfter = 0;     // the balance after the change, set by the player record
};

} // namespace qv
