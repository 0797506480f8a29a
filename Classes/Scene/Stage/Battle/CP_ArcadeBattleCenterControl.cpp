/*
 * Fixes the arcade mode number and turns the tutorial hints on.
 */
#include "Scene/Stage/Battle/CP_ArcadeBattleCenterControl.h"

#include "Data/Tables/StageInfo.h"

namespace qv {

CP_ArcadeBattleCenterControl::CP_ArcadeBattleCenterControl() : CP_AIBattleCenterControl(StageInfo::MODE_ARCADE, true) {}

} // namespace qv
