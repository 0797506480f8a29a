#pragma once

#include "Kernel/BaseThread.h"

namespace qv {

class Job;

// A job worker. The pool hands it one job at a time (`pushJob`, only while it is parked without
// one); it runs the job's `excute`, hands the job to the registry as due (its callback runs on the
// main thread) and for deletion, and parks again. Its job and its state change only under its own
// lock, and it parks only while it has no job: a spurious wake-up finds no job and parks again,
// and a job handed over is never missed or overwritten.
//
// Owned by the job pool's thread pool; stopping joins it (cooperative, see BaseThread).
class JobThread : public BaseThread {
public:
    JobThread();
    ~JobThread() override;

    virtual void initJobThread();
    // Stops and joins the worker; a job it was handed but did not run goes to the registry as due
    // and for deletion, so its creator still gets its callback.
    virtual void destroyJobThread();
    // Hands `job` over and wakes the worker; false (nothing handed) unless the worker is parked
    // without a job and not stopping.
    virtual bool pushJob(Job* job);

    void excuteThread(void* self) override;

    // Whether the worker holds a job (handed and not yet finished).
    bool hasJob();

    // Hands a job that has run (or will not run) to the registry: due, then for deletion. Without
    // a registry the job is simply deleted.
    static void finishJob(Job* job);

private:
    // Parks until a job is handed over or the worker is asked to stop; null when stopping.
    Job* waitJob();

    Job* mJob = nullptr;   // the job to run, null when idle; guarded by this thread's lock
};

} // namespace qv
