/*
 * Registers each slot action under one shared kind and stores its table and type.
 */
#include "Scene/Stage/Board/CP_SlotActionControl.h"

namespace qv {

CP_SlotActionControl::CP_SlotActionControl(CP_SlotTableControl* table, eSlotActionType actionType)
    : GameCommandProcess(kKind, kFlagNone, 6), table(table), actionType(actionType)
{
}

} // namespace qv
