#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

// The match control tells one character control which blocks the two sides play this turn.
// Addressed to one control instance (its command id); both controls get one each turn, each
// from its own side.
class SI_CharacterAction : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40011;

    explicit SI_CharacterAction(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int myBlockType = 0;        // 0 none, 1 attack, 2 magic, 3 defence, 4 skill
    int otherBlockType = 0;
    int myActionCode = 0;       // the block type, a skill replaced by its action type
    int otherActionCode = 0;
};

} // namespace qv
