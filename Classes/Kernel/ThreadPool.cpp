/*
 * Keeps worker threads in one owning map, while two more maps record which are running and which
 * are waiting, all under the pool's own lock. A thread is added, then started, and shifts between
 * those two maps as it takes work and parks. Deletion unlinks a thread under the lock and deletes
 * it after the lock is released.
 */
#include "Kernel/ThreadPool.h"

#include "Kernel/BaseThread.h"
#include "Kernel/CriticalBlock.h"
#include "Kernel/VectorWrap.h"

namespace qv {

ThreadPool::~ThreadPool()
{
    // A virtual call made from a destructor does not reach a subclass, so this runs ThreadPool's
    // own version even where it is overridden.
    destroyThreadPool();
}

int ThreadPool::addThread(BaseThread* thread)
{
    CriticalBlock guard(this);
    const int threadID = ++mLastThreadID;
    thread->setThreadID(threadID);
    mAllThreads.insertData(threadID, thread);
    return threadID;
}

bool ThreadPool::deleteThread(int threadID)
{
    BaseThread* thread;
    {
        CriticalBlock guard(this);
        thread = mAllThreads.getData(threadID);
        if (thread == nullptr || mRunningThreads.count(threadID) > 0) {
            return false;
        }
        if (mWaitingThreads.count(threadID) == 0 && thread->isCreated()) {
            return false;  // started but not parked yet
        }
        // Once out of the maps the thread can no longer be found by popThread or nudgeThreads, so
        // the delete can wait until the lock is released.
        mWaitingThreads.erase(threadID);
        mAllThreads.deleteContain(threadID);
    }
    delete thread;
    return true;
}

void ThreadPool::actionThread(BaseThread* thread)
{
    moveThread(thread, mWaitingThreads, mRunningThreads);
}

void ThreadPool::waitThread(BaseThread* thread)
{
    moveThread(thread, mRunningThreads, mWaitingThreads);
}

void ThreadPool::moveThread(BaseThread* thread, std::map<int, BaseThread*>& from, std::map<int, BaseThread*>& to)
{
    CriticalBlock guard(this);
    // A thread already taken out by destroyThreadPool may still report in; ignoring it keeps a
    // pointer about to be deleted out of the maps.
    if (!isPoolThread(thread)) {
        return;
    }
    from.erase(thread->getThreadID());
    to[thread->getThreadID()] = thread;
}

BaseThread* ThreadPool::popThread()
{
    CriticalBlock guard(this);
    for (auto& [threadID, thread] : mWaitingThreads) {
        if (thread->getState() == BaseThread::kStateWaiting) {
            return thread;
        }
    }
    return nullptr;
}

void ThreadPool::destroyThreadPool()
{
    VectorWrap<BaseThread> threads;
    {
        CriticalBlock guard(this);
        while (BaseThread* thread = mAllThreads.pop()) {
            threads.insertData(thread);
        }
        mRunningThreads.clear();
        mWaitingThreads.clear();
    }
    threads.allDeleteData();
}

int ThreadPool::getThreadCount()
{
    CriticalBlock guard(this);
    return static_cast<int>(mAllThreads.size());
}

int ThreadPool::getParkedThreadCount()
{
    CriticalBlock guard(this);
    int parked = 0;
    for (auto& [threadID, thread] : mWaitingThreads) {
        parked += thread->getState() == BaseThread::kStateWaiting ? 1 : 0;
    }
    return parked;
}

void ThreadPool::nudgeThreads()
{
    CriticalBlock guard(this);
    for (auto& [threadID, thread] : mAllThreads) {
        thread->nudge();
    }
}

bool ThreadPool::isPoolThread(const BaseThread* thread) const
{
    // Comparing pointers also rejects a foreign thread whose ID happens to match. Callers hold the
    // lock.
    return mAllThreads.getData(thread->getThreadID()) == thread;
}

} // namespace qv
