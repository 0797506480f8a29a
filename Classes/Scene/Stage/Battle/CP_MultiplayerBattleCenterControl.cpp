/*
 * Picks the multiplayer mode for the inherited centre; entering logs the error and then calls only
 * the inherited loadFail, so the base class's own enterCommandSource does not run.
 */
#include "Scene/Stage/Battle/CP_MultiplayerBattleCenterControl.h"

#include "Data/Tables/StageInfo.h"
#include "Engine/Base/Log.h"

namespace qv {

CP_MultiplayerBattleCenterControl::CP_MultiplayerBattleCenterControl() : CP_BattleCenterControl(StageInfo::MODE_MULTIPLAY) {}

void CP_MultiplayerBattleCenterControl::enterCommandSource()
{
    gfx::logError("battle centre: multiplayer has no second player; the battle is not set up");
    loadFail();
}

} // namespace qv
