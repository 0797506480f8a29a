#include "Job/JobThread.h"

#include "Engine/Base/Log.h"
#include "Job/Job.h"
#include "Kernel/CriticalBlock.h"
#include "Kernel/RegistryTruck.h"
#include "Kernel/ThreadPool.h"

#include <optional>

namespace qv {

JobThread::JobThread()
{
    initJobThread();
}

JobThread::~JobThread()
{
    destroyJobThread();
}

void JobThread::initJobThread()
{
    CriticalBlock guard(this);
    mJob = nullptr;
}

void JobThread::destroyJobThread()
{
    destroyThread();
    Job* left;
    {
        CriticalBlock guard(this);
        left = mJob;
        mJob = nullptr;
    }
    if (left != nullptr) {
        finishJob(left);
    }
}

bool JobThread::hasJob()
{
    CriticalBlock guard(this);
    return mJob != nullptr;
}

bool JobThread::pushJob(Job* job)
{
    if (job == nullptr) {
        return false;
    }
    // The pool's lock first, then this thread's: the order the dispatch takes them in, so the
    // move to the running threads cannot cross the worker's move back to the waiting ones.
    std::optional<CriticalBlock> poolGuard;
    if (ThreadPool* pool = getThreadPool()) {
        poolGuard.emplace(pool);
    }
    {
        CriticalBlock guard(this);
        if (mJob != nullptr || getState() != kStateWaiting || isWaitAborted()) {
            return false;
        }
        mJob = job;
        setState(kStateRunning);
        nudge();
    }
    if (ThreadPool* pool = getThreadPool()) {
        pool->actionThread(this);
    }
    return true;
}

Job* JobThread::waitJob()
{
    // Reported to the pool before parking, without this thread's lock (the pool's lock is never
    // taken while holding it).
    if (ThreadPool* pool = getThreadPool()) {
        pool->waitThread(this);
    }
    {
        CriticalBlock guard(this);
        if (mJob == nullptr) {
            setState(kStateWaiting);
        }
    }
    waitUntil([this] { return mJob != nullptr || isWaitAborted(); });
    CriticalBlock guard(this);
    return isWaitAborted() ? nullptr : mJob;
}

void JobThread::excuteThread(void*)
{
    while (Job* job = waitJob()) {
        job->excute();
        {
            // Cleared before the hand-over: from then on the registry may delete the job.
            CriticalBlock guard(this);
            mJob = nullptr;
        }
        finishJob(job);
    }
    // Decoding leaves per-thread state in the platform (its error text); a thread the engine did
    // not start must free it itself before it ends.
    gfx::releaseThreadState();
}

void JobThread::finishJob(Job* job)
{
    RegistryTruck* truck = job->getTruck();
    if (truck == nullptr) {
        delete job;
        return;
    }
    truck->handOverRegisterPerform(job);
}

} // namespace qv
