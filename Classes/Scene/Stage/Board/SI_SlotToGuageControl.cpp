/*
 * Sends points to the gauge of a block kind: sendGuage turns the kind into the gauge's process
 * kind and posts the message to the command pool.
 */
#include "Scene/Stage/Board/SI_SlotToGuageControl.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Scene/Stage/Board/CP_SlotGuageControl.h"
#include "Scene/Stage/Board/eSlotBlockType.h"

namespace qv {

SI_SlotToGuageControl::SI_SlotToGuageControl(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID) {}

void SI_SlotToGuageControl::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SlotToGuageControl>(other)) {
        amount = message->amount;
        multiplier = message->multiplier;
    }
}

void SI_SlotToGuageControl::sendGuage(int blockType, int amount, int multiplier, int ownerRegisterID)
{
    // Checked before the message is created, so an unknown kind leaves nothing to deliver or free.
    if (!isSlotBlockType(blockType)) {
        return;
    }
    auto* message = new SI_SlotToGuageControl(ownerRegisterID);
    message->commandKind = CP_SlotGuageControl::kindOf(blockType);
    // The factors travel apart: amount 1 with multiplier 3 stands for 3 points.
    message->amount = amount;
    message->multiplier = multiplier;
    GameCommandPool::sendSubjectInfo(message);
}

} // namespace qv
