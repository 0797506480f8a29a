#include "Kernel/RegistryPool.h"

#include "Kernel/CriticalBlock.h"
#include "Kernel/RegisterThread.h"
#include "Kernel/Registry.h"

#include <vector>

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
    // Entries run here count as running until the pass is over, so an entry that its own callback
    // makes due again runs on the next pass, not again in this one. Kept by id: a callback may
    // have destroyed an entry that ran before it.
    std::vector<int> ranHere;
    while (Registry* entry = popProcessRegistry()) {
        if (entry->mainThread || !hasWorkers) {
            entry->registryExcute();
            ranHere.push_back(entry->getRegisterID());
            continue;
        }
        auto* worker = static_cast<RegisterThread*>(popThread());
        if (worker == nullptr || !worker->pushRegistry(entry)) {
            pushProcessRegistry(entry);
            break;
        }
    }
    unregisterRegistries(ranHere);
}

} // namespace qv
