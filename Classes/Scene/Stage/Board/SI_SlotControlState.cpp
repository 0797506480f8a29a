/*
 * Carries a requested state to a single slot; the request is only posted here, and the slot's own
 * state is not touched.
 */
#include "Scene/Stage/Board/SI_SlotControlState.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Scene/Stage/Board/CP_SlotControl.h"

namespace qv {

SI_SlotControlState::SI_SlotControlState(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
}

void SI_SlotControlState::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SlotControlState>(other)) {
        state = message->state;
    }
}

void SI_SlotControlState::sendState(CP_SlotControl* slot, eSlot_State state, int ownerRegisterID)
{
    if (slot == nullptr) {
        return;
    }
    auto* request = new SI_SlotControlState(ownerRegisterID);
    // The constructor sets no address, so kind and command id are both taken from the slot before
    // the message is posted.
    request->commandKind = slot->kind;
    request->commandIDs.push_back(slot->commandID);
    request->state = state;
    GameCommandPool::sendSubjectInfo(request);
}

} // namespace qv
