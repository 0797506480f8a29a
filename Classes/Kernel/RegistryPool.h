#pragma once

#include "Kernel/GfxProcess.h"
#include "Kernel/RegistryTruck.h"
#include "Kernel/Singleton.h"
#include "Kernel/ThreadPool.h"

namespace qv {

// The registry: the process-wide store of entries and the engine of deferred callbacks and
// deletions. Its per-frame pass (`update`) runs every due callback, on the main thread or handed
// to one of its three worker threads, and then deletes what was handed over for deletion and is
// no longer in flight. Created first and torn down last of the game's pools, so the engine's
// scheduler runs its pass first in every frame; tests may also call `update` directly.
//
// Lock order: the thread-pool lock (held for the whole callback pass), then the store's register
// lock, then its process lock.
class RegistryPool : public Singleton<RegistryPool>, public RegistryTruck, public GfxProcess, public ThreadPool {
public:
    static constexpr int kRegisterThreadCount = 3;

    // Starts the worker threads.
    virtual void initRegistryPool();
    // Stops and joins the worker threads.
    virtual void destroyRegistryPool();

    // One registry pass; called once per frame on the main thread.
    void update(float dt) override;
    virtual void threadProcessUpdate(float dt);
    // Runs the due callbacks: performers before owners, each in ascending id order. A callback
    // for a worker waits for a later pass when every worker is busy. Without any worker (the
    // system refused every thread) such callbacks run here, so none is stranded.
    virtual void excuteCommand();

private:
    friend class Singleton<RegistryPool>;
    RegistryPool();
    ~RegistryPool() override;
};

} // namespace qv
