#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

class AvataDataInfo;

// The versus screen's question before a battle: both characters, the stage number and the mode.
// The mode tables fill the opponent and stage (taking the next opponent), the character table the
// records.
class SI_StageUIInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x40000;

    explicit SI_StageUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    AvataDataInfo* myCharacter = nullptr;  // the selected character, not owned
    AvataDataInfo* opponent = nullptr;  // not owned
    std::string opponentName;
    int opponentIndex = -1;  // chosen by index when not -1
    int stageNumber = -1;  // the fight count, or the campaign map
    int mode = 0;  // 1 arcade, 2 survival, 3 multiplayer, 4 campaign
};

} // namespace qv
