#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace qv {

// Every request a fake host was given, in order. Safe from any thread: a test reads it while the
// fake may be answering on another.
template <typename Request>
class RequestLog {
public:
    void record(Request request)
    {
        std::lock_guard<std::mutex> guard(mutex);
        requests.push_back(std::move(request));
    }
    std::vector<Request> all() const
    {
        std::lock_guard<std::mutex> guard(mutex);
        return requests;
    }
    std::size_t count() const
    {
        std::lock_guard<std::mutex> guard(mutex);
        return requests.size();
    }

private:
    mutable std::mutex mutex;
    std::vector<Request> requests;  // guarded by mutex
};

} // namespace qv
