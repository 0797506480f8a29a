#include "Scene/Stage/Battle/CP_MultiplayerBattleCenterControl.h"

#include "Data/StageInfo.h"

#include <SDL_log.h>

namespace qv {

CP_MultiplayerBattleCenterControl::CP_MultiplayerBattleCenterControl() : CP_BattleCenterControl(StageInfo::MODE_MULTIPLAY) {}

void CP_MultiplayerBattleCenterControl::enterCommandSource()
{
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "battle centre: multiplayer has no second player; the battle is not set up");
    loadFail();
}

} // namespace qv
