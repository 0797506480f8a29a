#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

class CP_SlotControl;

// A refill request from a slot that opened: the drop action takes its block (if it still has
// one) into the column's fall and brings a block down into the cell. A queued request gives way
// when a match check for the same slot is posted after it: the cell is being checked again.
class SI_SlotDropActionInfo : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40007;

    explicit SI_SlotDropActionInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;
    bool overlapSubjectPermission(SubjectInfo* newcomer) override;

    // Posts the refill of `slot` to the actions.
    static void sendDropAction(CP_SlotControl* slot, int ownerRegisterID);

    CP_SlotControl* slot = nullptr;
};

} // namespace qv
