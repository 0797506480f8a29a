#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

// A bar that has just received blocks tells the match control to play the side's "win" pose.
class SI_SlotToWinFouse : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x4000D;
    static constexpr int kMatchControlKind = 0x4000B;

    enum Side : int { kSideOther = 0, kSideMine = 1 };

    explicit SI_SlotToWinFouse(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int side = kSideOther;
    int blockType = 0;
};

} // namespace qv
