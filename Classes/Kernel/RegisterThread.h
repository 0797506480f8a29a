#pragma once

#include "Kernel/BaseThread.h"

namespace qv {

class Registry;
class RegistryTruck;

// A registry worker: runs the callbacks of entries that asked not to run on the main thread.
// RegistryPool owns three of them in its thread pool. The main thread hands an entry to a parked
// worker (`pushRegistry`); the worker runs it, reports it finished to the store and parks again.
class RegisterThread : public BaseThread {
public:
    explicit RegisterThread(RegistryTruck* truck);
    ~RegisterThread() override;

    virtual void initRegisterThread();
    // Stops and joins the worker; an entry it was handed is run before it ends.
    virtual void destroyRegisterThread();
    // Hands `entry` over and starts the worker; false (nothing handed) unless the worker is parked
    // without an entry.
    virtual bool pushRegistry(Registry* entry);

    void excuteThread(void* self) override;

private:
    RegistryTruck* mTruck;
    Registry* mRegistry = nullptr;  // the entry to run, null when idle; guarded by this thread's lock
};

} // namespace qv
