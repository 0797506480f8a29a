#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace qv {

// Answers a test has scripted for a fake host, taken in order as requests arrive. Safe from any
// thread.
template <typename Answer>
class AnswerQueue {
public:
    void queue(Answer answer)
    {
        std::lock_guard<std::mutex> guard(mutex);
        answers.push_back(std::move(answer));
    }
    // The next answer, or nullopt when none is queued (the request then waits for the test).
    std::optional<Answer> take()
    {
        std::lock_guard<std::mutex> guard(mutex);
        if (answers.empty()) {
            return std::nullopt;
        }
        Answer next = std::move(answers.front());
        answers.pop_front();
        return next;
    }

private:
    std::mutex mutex;
    std::deque<Answer> answers;  // guarded by mutex
};

} // namespace qv
