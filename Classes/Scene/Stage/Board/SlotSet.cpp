/*
 * Compares row first, then column, so row 0 column 5 comes before row 1 column 0.
 */
#include "Scene/Stage/Board/SlotSet.h"

#include "Scene/Stage/Board/CP_SlotControl.h"

#include <tuple>

namespace qv {

bool SlotCellOrder::operator()(const CP_SlotControl* first, const CP_SlotControl* second) const
{
    return std::make_tuple(first->getRow(), first->getColumn()) <
           std::make_tuple(second->getRow(), second->getColumn());
}

} // namespace qv
