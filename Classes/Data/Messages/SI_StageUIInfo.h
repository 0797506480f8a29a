#pragma once

#include "Data/Messages/SI_BattleCharacterInfo.h"

namespace qv {

// The versus screen's question before a battle: both characters, the stage number and the mode.
// The mode tables fill the opponent and stage (taking the next opponent), the character table the
// records.
class SI_StageUIInfo : public SI_BattleCharacterInfo {
public:
    static constexpr int kKind = 0x40000;

    explicit SI_StageUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int stageNumber = -1;  // the fight count, or the campaign map
    int mode = 0;  // 1 arcade, 2 survival, 3 multiplayer, 4 campaign
};

} // namespace qv
