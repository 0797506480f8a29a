#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

// Points for one gauge: the light of a removed block has reached it. The gauge grows by
// amount x multiplier (a block of a four-run or a crossing counts 2, of a five-run 3).
class SI_SlotToGuageControl : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x4000B;

    explicit SI_SlotToGuageControl(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    // Posts `amount` x `multiplier` points to the gauge of `blockType` (nothing for another kind).
    static void sendGuage(int blockType, int amount, int multiplier, int ownerRegisterID);

    int amount = 1;
    int multiplier = 1;
};

} // namespace qv
