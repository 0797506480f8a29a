/*
 * Drives one pass per frame: due callbacks first, then deletions, so an entry run here is deleted
 * only after its callback has returned. Worker threads start on construction and are joined on
 * destruction.
 */
#include "Kernel/RegistryPool.h"

#include "Kernel/CriticalBlock.h"
#include "Kernel/RegisterThread.h"
#include "Kernel/Registry.h"

namespace qv {

RegistryPool::RegistryPool()
{
    initRegistryPool();
}

RegistryPool::~RegistryPool()
{
    destroyRegistryPool();
}

void RegistryPool::initRegistryPool()
{
    for (int i = getThreadCount(); i < kRegisterThreadCount; ++i) {
        auto* worker = new RegisterThread(this);
        const int threadID = addThread(worker);
        // A worker whose thread could not be created is removed, so the thread count covers only
        // those that can run.
        if (worker->createThread(this, nullptr) == 0) {
            deleteThread(threadID);
        }
    }
}

void RegistryPool::destroyRegistryPool()
{
    destroyThreadPool();
}

void RegistryPool::update(float dt)
{
    threadProcessUpdate(dt);
}

void RegistryPool::threadProcessUpdate(float)
{
    excuteCommand();
    registryProcess();
}

void RegistryPool::excuteCommand()
{
    CriticalBlock poolGuard(this);
    const bool hasWorkers = getThreadCount() > 0;
    while (Registry* entry = popProcessRegistry(hasWorkers)) {
        if (entry->mainThread || !hasWorkers) {
            entry->registryExcute();
            continue;
        }
        auto* worker = static_cast<RegisterThread*>(popThread());
        if (worker == nullptr || !worker->pushRegistry(entry)) {
            // The entry goes back and the pass ends, because the next pop would take this same
            // entry again; those due behind it wait too.
            pushProcessRegistry(entry);
            return;
        }
    }
}

} // namespace qv
