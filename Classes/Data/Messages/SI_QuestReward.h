#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// Gold and cubes a quest pays, for the player record. Only a reward the quest table has checked
// (`verified`) is credited, so a quest is never paid twice.
class SI_QuestReward : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x2000006;

    explicit SI_QuestReward(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int cube = 0;
    int gold = 0;
    bool verified = false;  // set by the quest table
};

} // namespace qv
