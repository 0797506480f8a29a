#pragma once

#include "Kernel/Critical.h"
#include "Kernel/MapWrap.h"

#include <map>

namespace qv {

class BaseThread;

// A set of worker threads with the bookkeeping of which are parked and which are working. The
// pool owns its threads; identifiers start at 256 and are never reused. A thread moves itself to
// the waiting map when it parks and is moved to the running map when it is handed work; only
// threads that are really parked (state 254) are handed out by `popThread`.
//
// Threads are deleted (stopped and joined) without the pool lock held, so a worker that is just
// reporting to the pool can always finish doing so.
class ThreadPool : public Critical {
public:
    ThreadPool() = default;
    ~ThreadPool() override;

    // Takes ownership of `thread` and gives it the next identifier, which it returns. Add a
    // thread before starting it, so that it already has its identifier when it first parks.
    virtual int addThread(BaseThread* thread);
    // Deletes a thread that is parked in the waiting map or was never started; a thread that is
    // working (in the running map) is left alone. True when the thread was deleted.
    virtual bool deleteThread(int threadID);
    // Moves a thread of this pool to the running map.
    virtual void actionThread(BaseThread* thread);
    // Moves a thread of this pool to the waiting map.
    virtual void waitThread(BaseThread* thread);
    // The parked thread with the smallest identifier, or null; it stays in the waiting map until
    // it is started.
    virtual BaseThread* popThread();
    // Stops, joins and deletes every thread.
    virtual void destroyThreadPool();

    int getThreadCount();
    // How many threads are parked and could be handed work now (a thread that has not reached
    // its first wait, or is on its way back from a job, is not).
    int getParkedThreadCount();
    // Nudges every thread's condition (see ThreadControl::nudge).
    void nudgeThreads();

private:
    bool isPoolThread(const BaseThread* thread) const;
    // Moves a thread of this pool from one map to the other.
    void moveThread(BaseThread* thread, std::map<int, BaseThread*>& from, std::map<int, BaseThread*>& to);

    MapWrap<int, BaseThread> mAllThreads;           // owns every thread
    std::map<int, BaseThread*> mRunningThreads;     // refers
    std::map<int, BaseThread*> mWaitingThreads;     // refers
    int mLastThreadID = 255;
};

} // namespace qv
