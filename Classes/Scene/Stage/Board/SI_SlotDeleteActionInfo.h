#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

class CP_SlotControl;

// A removal request from a matched slot: the delete action flashes its block away, sends a light
// to the gauge of the block's kind and empties the cell. A queued request gives way to a newer
// one for the same slot.
class SI_SlotDeleteActionInfo : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40009;

    explicit SI_SlotDeleteActionInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;
    bool overlapSubjectPermission(SubjectInfo* newcomer) override;

    // Posts the removal of `slot`'s block to the actions.
    static void sendDeleteAction(CP_SlotControl* slot, int ownerRegisterID);

    CP_SlotControl* slot = nullptr;
};

} // namespace qv
