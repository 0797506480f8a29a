#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

class AvataDataInfo;
struct RoundDataInfo;

// The battle centre's question at the start of a battle: the characters, the fight count, the
// mode's round settings and whether the tutorial was done.
class SI_BattleCenterInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x40002;

    explicit SI_BattleCenterInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    AvataDataInfo* myCharacter = nullptr;  // not owned
    AvataDataInfo* opponent = nullptr;  // not owned
    std::string opponentName;
    int opponentIndex = -1;
    int battleCount = 0;
    RoundDataInfo* roundData = nullptr;  // the mode table's record, not owned
    int mode = 0;
    int tutorialDone = 0;
};

} // namespace qv
