#pragma once

#include "Job/JobReciver.h"
#include "Kernel/GfxSubjectProcess.h"
#include "Kernel/Register.h"
#include "Kernel/Singleton.h"
#include "Kernel/ThreadPool.h"

namespace qv {

class Job;

// Slow work off the frame: three job workers run the jobs pushed from any thread, and each job's
// completion callback comes back through the registry on the main thread. Once a frame (its
// per-frame update, after the registry's pass) the pool hands pending jobs, in push order, to
// workers that are parked without a job; the others wait for later frames, so dispatch never
// blocks. Messages posted to the pool have no effect.
//
// Locks: the thread-pool lock (the ThreadPool base) guards the pending queue and the choice of
// workers, and is taken before a worker's own lock, never after it.
class JobPool : public Singleton<JobPool>, public GfxSubjectProcess, public JobReciver, public ThreadPool, public Register {
public:
    static constexpr int kJobThreadCount = 3;
    static constexpr int kInvokerCount = 100;

    // Starts the workers; a worker the system refuses is left out (with none, jobs run on the
    // main thread at dispatch).
    virtual void initPool();
    // Drops the pending jobs (to the registry for deletion) and stops and joins the workers; the
    // pool leaves the registry as it ends.
    virtual void destroyPool();

    // Queues `job` (owned from now on); from any thread. Null is ignored.
    void pushJob(Job* job);
    // Dispatch, then a message pass that only returns what was posted.
    void threadProcessUpdate(float dt) override;
    // Hands pending jobs to idle workers (see the class comment).
    virtual void excuteCommand();
    // Takes and releases the thread-pool lock, nothing else.
    void processSubject(SubjectInfo* info) override;

    int getPendingJobCount();

private:
    friend class Singleton<JobPool>;
    JobPool();
    ~JobPool() override;

    Critical* threadPoolLock() { return static_cast<ThreadPool*>(this); }
};

} // namespace qv
