#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

// One question of the table's rest check, addressed to one process kind (the slots, the actions
// or one gauge): a receiver that is still busy answers with `reportBusy`, which also ends the
// delivery. The answer comes back to the table through the message's callback. A newer check
// for the same kind replaces one still waiting.
class SI_SlotStopCheck : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40002;

    explicit SI_SlotStopCheck(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;
    bool overlapSubjectPermission(SubjectInfo* newcomer) override;

    void reportBusy();

    bool stopped = true;
};

} // namespace qv
