#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

class CP_SlotControl;

// A swap request from the slot the finger started on: swap its block with the neighbour's.
// Addressed to the board's actions, where the move action takes it. A queued request gives way
// to a newer one that shares either slot, in either role, so each cell is in one swap at a time.
class SI_SlotMoveActionInfo : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x4000A;

    explicit SI_SlotMoveActionInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;
    bool overlapSubjectPermission(SubjectInfo* newcomer) override;

    // Posts a swap of `dragSlot` with `otherSlot` to the actions.
    static void sendMoveAction(CP_SlotControl* dragSlot, CP_SlotControl* otherSlot, int ownerRegisterID);

    CP_SlotControl* dragSlot = nullptr;   // the slot the finger started on
    CP_SlotControl* otherSlot = nullptr;  // the neighbour it was dragged towards
};

} // namespace qv
