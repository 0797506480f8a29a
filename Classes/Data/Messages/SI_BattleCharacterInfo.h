#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

class AvataDataInfo;

// The part the battle's questions share: the two characters of the coming battle. The mode tables
// name the opponent (or give its index), the character table fills both records.
class SI_BattleCharacterInfo : public SubjectInfoRegistry {
public:
    SI_BattleCharacterInfo(int kind, int ownerRegisterID) : SubjectInfoRegistry(kind, ownerRegisterID) {}
    // Copies the two characters of another battle question.
    void fromClone(SubjectInfo* other) override;

    AvataDataInfo* myCharacter = nullptr;  // the selected character, not owned
    AvataDataInfo* opponent = nullptr;     // not owned
    std::string opponentName;
    int opponentIndex = -1;                // chosen by index when not -1
};

} // namespace qv
