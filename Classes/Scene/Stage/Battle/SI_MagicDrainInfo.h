#pragma once

#include "Kernel/SI_CommandProcess.h"
#include "Resource/Entity/Entities/EntityList.h"

namespace qv {

// The Wizard's drain, in two messages to the bars. First to the opponent's bar: it gives up every
// magic block it holds into `taken`, and the message's registry callback brings them back to the
// Wizard's control (which flies its stars from them). Then, with `push` set, to the Wizard's own
// bar, which adds the taken blocks. The message holds the blocks, so none is freed on the way.
class SI_MagicDrainInfo : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40016;
    static constexpr int kMyBarKind = 0x40007;
    static constexpr int kOtherBarKind = 0x40008;

    // Addressed to the bar of `barKind`.
    SI_MagicDrainInfo(int ownerRegisterID, int barKind);
    // Copies the flag; the blocks stay with the message they were taken into.
    void fromClone(SubjectInfo* other) override;

    bool push = false;   // add `taken` to the bar, instead of taking from it
    EntityList taken;    // the drained blocks, in the order the bar held them
};

} // namespace qv
