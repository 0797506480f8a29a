#include "Kernel/GameCommandProcess.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/RegistryTruck.h"

namespace qv {

GameCommandProcess::GameCommandProcess(int kind, int flags, int important)
    : kind(kind), commandID(++gCommandID), flags(flags), important(important)
{
    initCommandSourceProcess();
}

GameCommandProcess::~GameCommandProcess()
{
    destroyCommandSourceProcess();
}

void GameCommandProcess::initCommandSourceProcess()
{
    if (RegistryTruck* store = getTruck()) {
        store->addRegister(this);
    }
}

void GameCommandProcess::destroyCommandSourceProcess()
{
    // Processes end through the registry after they have left the pool; one ended any other way
    // must not stay listed there.
    leaveCommandPool();
}

void GameCommandProcess::deleteCommandSource()
{
    leaveCommandPool();
    if (RegistryTruck* store = getTruck()) {
        store->removeRegister(this);
    }
}

void GameCommandProcess::leaveCommandPool()
{
    // Not getPointer(): a process ending at shut-down must not make the pool again.
    if (GameCommandPool* pool = GameCommandPool::vObject.load()) {
        pool->eraseCommandSource(this);
    }
}

bool GameCommandProcess::overlapPermission(GameCommandProcess*)
{
    return true;
}

} // namespace qv
