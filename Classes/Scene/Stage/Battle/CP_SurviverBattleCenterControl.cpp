/*
 * Starts the AI battle centre in survival mode and adds no state.
 */
#include "Scene/Stage/Battle/CP_SurviverBattleCenterControl.h"

#include "Data/Tables/StageInfo.h"

namespace qv {

CP_SurviverBattleCenterControl::CP_SurviverBattleCenterControl()
    : CP_AIBattleCenterControl(StageInfo::MODE_SURVIVAL, false)
{
}

} // namespace qv
