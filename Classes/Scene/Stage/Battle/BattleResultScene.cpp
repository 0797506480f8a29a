/*
 * Searches the command pool's groups of win and lose processes for a result scene that isn't the
 * caller's own.
 */
#include "Scene/Stage/Battle/BattleResultScene.h"

#include "Kernel/CommandProcess.h"
#include "Kernel/GameCommandPool.h"

namespace qv {

bool isOtherResultSceneShown(const GameCommandProcess* scene)
{
    GameCommandPool* pool = GameCommandPool::getPointer();
    CommandProcess* processes = pool != nullptr ? pool->getCommandProcess() : nullptr;
    if (processes == nullptr) {
        return false;
    }
    for (const int kind : {kSceneWinKind, kSceneLoseKind}) {
        if (const CommandSourceList* group = processes->getKindGroup(kind)) {
            for (const GameCommandProcess* member : *group) {
                // Members are compared by address, so a scene already in the pool does not count
                // itself.
                if (member != scene) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace qv
