/*
 * Adds up one pending check's quiet time and gives its cell a key: column 2, row 3 becomes 50.
 */
#include "Scene/Stage/Board/SlotCheckInfo.h"

namespace qv {

SlotCheckInfo::SlotCheckInfo(int column, int row, CP_SlotControl* slot)
    : row(row), column(column), slot(slot), key(keyOf(column, row))
{
}

bool SlotCheckInfo::update(float dt)
{
    elapsed += dt;
    return elapsed > kQuietSeconds;
}

} // namespace qv
