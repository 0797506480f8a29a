#pragma once

#include "Kernel/Critical.h"
#include "Kernel/CriticalBlock.h"

#include <atomic>
#include <condition_variable>

namespace qv {

// A lock with a condition and a state word, on which all sleeping in the game is built. The state
// is 254 while the object is idle or parked in `wait()` and 255 once `start()` has handed it work.
// Every wait re-checks its condition after each wake-up, so a spurious wake-up (or `nudge()`)
// never lets a sleeper run without work; the state is written only under the object's own lock.
//
// A condition wait releases the lock once: never call `wait` or `waitUntil` while this thread
// already holds the lock.
class ThreadControl : public Critical {
public:
    enum State : int {
        kStateWaiting = 254,
        kStateRunning = 255,
    };

    ThreadControl() = default;

    // Marks the object waiting and sleeps until `start()` marks it running (or, for a thread,
    // until it is asked to stop).
    virtual void wait();
    // Marks the object running and wakes its sleepers.
    virtual void start();

    // Sleeps until `done()` holds. `done` is evaluated under the lock; whoever makes it true must
    // do so under the lock and then call `nudge()` (or `start()`).
    template <typename Predicate>
    void waitUntil(Predicate done)
    {
        CriticalBlock guard(this);
        while (!done()) {
            mCondition.wait(criticalMutex());
        }
    }

    // Wakes every sleeper without changing anything, exactly as a spurious wake-up would: each
    // re-checks its condition. Tests use it to prove that no wait depends on a single signal.
    void nudge();

    // Readable without the lock (the thread pool scans states); written only under it.
    int getState() const { return mState.load(); }

protected:
    void setState(int state) { mState.store(state); }
    // Whether a parked `wait()` must return although nobody started it; called under the lock.
    virtual bool isWaitAborted() const { return false; }

private:
    std::condition_variable_any mCondition;
    std::atomic<int> mState{kStateWaiting};
};

} // namespace qv
