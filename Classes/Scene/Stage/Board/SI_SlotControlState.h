#pragma once

#include "Kernel/SI_CommandProcess.h"
#include "Scene/Stage/Board/eSlot_State.h"

namespace qv {

class CP_SlotControl;

// A state request for one cell, addressed to that slot alone (its kind and command id).
class SI_SlotControlState : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40006;

    explicit SI_SlotControlState(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    // Posts a request for `state` to `slot` (nothing for a null slot) to the command pool.
    static void sendState(CP_SlotControl* slot, eSlot_State state, int ownerRegisterID);

    eSlot_State state = eSlot_Stop;
};

} // namespace qv
