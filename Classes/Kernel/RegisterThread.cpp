/*
 * Runs one callback at a time away from the main thread. pushRegistry fills a single slot under
 * the thread's lock and starts the loop, which runs the entry, empties the slot and reports to the
 * store. The store keeps the entry alive until that report.
 */
#include "Kernel/RegisterThread.h"

#include "Kernel/Registry.h"
#include "Kernel/RegistryTruck.h"

namespace qv {

RegisterThread::RegisterThread(RegistryTruck* truck) : mTruck(truck)
{
    initRegisterThread();
}

RegisterThread::~RegisterThread()
{
    destroyRegisterThread();
}

void RegisterThread::initRegisterThread()
{
    CriticalBlock guard(this);
    mRegistry = nullptr;
}

void RegisterThread::destroyRegisterThread()
{
    destroyThread();
    CriticalBlock guard(this);
    mRegistry = nullptr;
}

bool RegisterThread::pushRegistry(Registry* entry)
{
    {
        CriticalBlock guard(this);
        // A filled slot means the previous entry has not finished; taking another would overwrite
        // it.
        if (mRegistry != nullptr || getState() != kStateWaiting || isWaitAborted()) {
            return false;
        }
        mRegistry = entry;
    }
    start();
    return true;
}

void RegisterThread::excuteThread(void*)
{
    while (!exit()) {
        wait();
        Registry* entry;
        {
            CriticalBlock guard(this);
            entry = mRegistry;
        }
        if (entry == nullptr) {
            continue;  // woken to stop
        }
        entry->registryExcute();
        {
            // Cleared before the entry is reported finished: from then on it may be deleted.
            CriticalBlock guard(this);
            mRegistry = nullptr;
        }
        mTruck->unregisterRegistry(entry);
    }
}

} // namespace qv
