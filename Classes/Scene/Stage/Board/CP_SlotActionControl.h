#pragma once

#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"

namespace qv {

class CP_SlotTableControl;

// Which of the four slot actions a process is.
enum eSlotActionType : int {
    eSlotAction_Drop = 250,
    eSlotAction_Check = 251,
    eSlotAction_Delete = 252,
    eSlotAction_Move = 253,
};

// Base of the four slot actions (drop, check, delete, move): processes of one kind that the
// slots and each other address by message. Made by the table's `createAction`, owned by the
// command pool; the table outlives them on the board. Main thread only.
class CP_SlotActionControl : public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = 0x40001;

    CP_SlotActionControl(CP_SlotTableControl* table, eSlotActionType actionType);

    // Runs the process's registry callback: the action is done.
    virtual void actionFinish() = 0;

    CP_SlotTableControl* getTable() const { return table; }
    eSlotActionType getActionType() const { return actionType; }

protected:
    CP_SlotTableControl* const table;
    const eSlotActionType actionType;
};

} // namespace qv
