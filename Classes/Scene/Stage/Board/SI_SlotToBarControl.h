#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

// A full gauge tells the battle centre that the player has earned `count` actions of a kind:
// the centre puts that many small blocks into the player's battle bar.
class SI_SlotToBarControl : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x4000C;

    explicit SI_SlotToBarControl(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int blockType = 0;
    int count = 0;
    bool focus = true;          // the player's character plays its "win" pose
    bool extraBlock = false;    // for the centre's own use; not passed on to the bar
};

} // namespace qv
