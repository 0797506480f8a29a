#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace qv::test {

// A counter that threads raise and a test (or a job held on its worker) waits on, with a bound.
// Raised once it is a gate: every wait for 1 passes from then on.
class TestSignal {
public:
    void raise()
    {
        std::lock_guard<std::mutex> guard(mutex);
        ++count;
        condition.notify_all();
    }
    // Waits until the count reaches `target`; false when the bound ran out first.
    bool waitFor(int target, std::chrono::milliseconds bound = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(mutex);
        return condition.wait_for(lock, bound, [&] { return count >= target; });
    }
    int value()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return count;
    }

private:
    std::mutex mutex;
    std::condition_variable condition;
    int count = 0;
};

} // namespace qv::test
