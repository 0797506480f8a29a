#pragma once

#include <mutex>

namespace qv {

// A recursive lock: the thread that holds it may enter it again without blocking, which the
// registry and the message dispatchers rely on when one locked operation calls another. Classes
// that guard shared state either derive from it or hold one beside what it guards.
class Critical {
public:
    Critical() = default;
    Critical(const Critical&) = delete;
    Critical& operator=(const Critical&) = delete;
    virtual ~Critical() = default;

    void enter() { mCriticalMutex.lock(); }
    void out() { mCriticalMutex.unlock(); }
    // Enters only if no other thread holds the lock; true when entered.
    bool tryEnter() { return mCriticalMutex.try_lock(); }

protected:
    // For the condition variable of ThreadControl, which releases and retakes this mutex.
    std::recursive_mutex& criticalMutex() { return mCriticalMutex; }

private:
    std::recursive_mutex mCriticalMutex;
};

} // namespace qv
