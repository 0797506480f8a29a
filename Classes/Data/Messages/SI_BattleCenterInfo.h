#pragma once

#include "Data/Messages/SI_BattleCharacterInfo.h"

namespace qv {

struct RoundDataInfo;

// The battle centre's question at the start of a battle: the characters, the fight count, the
// mode's round settings and whether the tutorial was done.
class SI_BattleCenterInfo : public SI_BattleCharacterInfo {
public:
    static constexpr int kKind = 0x40002;

    explicit SI_BattleCenterInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int battleCount = 0;
    RoundDataInfo* roundData = nullptr;  // the mode table's record, not owned
    int mode = 0;
    int tutorialDone = 0;
};

} // namespace qv
