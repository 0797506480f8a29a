/*
 * Builds the match-check request for one cell and decides whether a queued one survives a
 * newcomer. The cell's position is recorded at posting time, and that position identifies
 * duplicates later.
 */
#include "Scene/Stage/Board/SI_SlotCheckActionInfo.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Scene/Stage/Board/CP_SlotActionControl.h"
#include "Scene/Stage/Board/CP_SlotControl.h"

namespace qv {

SI_SlotCheckActionInfo::SI_SlotCheckActionInfo(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = CP_SlotActionControl::kKind;
}

void SI_SlotCheckActionInfo::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SlotCheckActionInfo>(other)) {
        column = message->column;
        row = message->row;
        slot = message->slot;
    }
}

bool SI_SlotCheckActionInfo::overlapSubjectPermission(SubjectInfo* newcomer)
{
    auto* newer = messageAs<SI_SlotCheckActionInfo>(newcomer);
    // False gives up the queued request. With column 2, row 3 queued, a newcomer for 2, 3 yields
    // false, while one for 3, 2 yields true.
    return newer == nullptr || newer->code != code || newer->column != column || newer->row != row;
}

void SI_SlotCheckActionInfo::sendCheckAction(CP_SlotControl* slot, int ownerRegisterID)
{
    auto* request = new SI_SlotCheckActionInfo(ownerRegisterID);
    // The slot is read here without a null test, so callers must pass a real one.
    request->column = slot->getColumn();
    request->row = slot->getRow();
    request->slot = slot;
    GameCommandPool::sendSubjectInfo(request);
}

} // namespace qv
