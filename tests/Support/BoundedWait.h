#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace qv::test {

// Runs `step` until `done` holds or `bound` runs out, yielding between steps so other threads
// move on; whether `done` held. Nothing sleeps: a test waits exactly as long as it must.
inline bool repeatUntil(const std::function<bool()>& done, const std::function<void()>& step,
                        std::chrono::milliseconds bound = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        step();
        std::this_thread::yield();
    }
    return true;
}

} // namespace qv::test
