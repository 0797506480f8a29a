/*
 * Compares the numeric values strictly, so two equal states give false.
 */
#include "Scene/Stage/Board/eSlot_State.h"

namespace qv {

bool sortState(eSlot_State first, eSlot_State second)
{
    return static_cast<int>(first) < static_cast<int>(second);
}

} // namespace qv
