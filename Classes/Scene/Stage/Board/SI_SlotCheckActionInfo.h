#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

class CP_SlotControl;

// A slot has come to rest and asks the check action for a match check. A newer request for the
// same cell replaces one still queued.
class SI_SlotCheckActionInfo : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40008;

    explicit SI_SlotCheckActionInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;
    bool overlapSubjectPermission(SubjectInfo* newcomer) override;

    // Posts the check of `slot` (its column and row) to the actions.
    static void sendCheckAction(CP_SlotControl* slot, int ownerRegisterID);

    int column = -1;
    int row = -1;
    CP_SlotControl* slot = nullptr;   // borrowed
};

} // namespace qv
