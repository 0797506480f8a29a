/*
 * Hands queued jobs to worker threads. pushJob only queues; threadProcessUpdate later calls
 * excuteCommand, which gives waiting jobs to workers, or runs them on the calling thread when the
 * pool has none. Both take the lock from threadPoolLock before they touch the queue.
 */
#include "Job/JobPool.h"

#include "Job/Job.h"
#include "Job/JobThread.h"
#include "Kernel/CriticalBlock.h"

namespace qv {

JobPool::JobPool() : JobReciver(kInvokerCount)
{
    initPool();
}

JobPool::~JobPool()
{
    destroyPool();
}

void JobPool::initPool()
{
    for (int i = getThreadCount(); i < kJobThreadCount; ++i) {
        auto* worker = new JobThread();
        const int threadID = addThread(worker);
        // A worker whose thread did not start is removed again, so excuteCommand can tell from the
        // count whether it must run jobs itself.
        if (worker->createThread(this, nullptr) == 0) {
            deleteThread(threadID);
        }
    }
}

void JobPool::destroyPool()
{
    {
        CriticalBlock guard(threadPoolLock());
        destroyJobReciver();
    }
    destroyThreadPool();
}

void JobPool::pushJob(Job* job)
{
    if (job == nullptr) {
        return;
    }
    CriticalBlock guard(threadPoolLock());
    pushCommand(job);
}

int JobPool::getPendingJobCount()
{
    CriticalBlock guard(threadPoolLock());
    return getPendingCount();
}

void JobPool::threadProcessUpdate(float dt)
{
    excuteCommand();
    processSubjectInfo(dt);
}

void JobPool::excuteCommand()
{
    CriticalBlock guard(threadPoolLock());
    const bool hasWorkers = getThreadCount() > 0;
    while (CommandInvoker* invoker = popPendingInvoker()) {
        auto* job = static_cast<Job*>(invoker->getCommand());
        if (hasWorkers) {
            auto* worker = static_cast<JobThread*>(popThread());
            if (worker == nullptr || !worker->pushJob(job)) {
                // With no worker to take it, the job goes back to the queue and the loop ends; a
                // later update tries again.
                returnPendingInvoker(invoker);
                return;
            }
            // The worker has the job now, so the invoker lets go of it before it returns to the
            // idle ones.
            invoker->detachCommand();
        } else {
            // No worker could be started: the work is done here rather than never.
            invoker->detachCommand();
            job->excute();
            JobThread::finishJob(job);
        }
        returnIdleInvoker(invoker);
    }
}

void JobPool::processSubject(SubjectInfo*)
{
    CriticalBlock guard(threadPoolLock());
}

} // namespace qv
