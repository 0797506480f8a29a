#pragma once

#include "Engine/Base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace gfx::test {

// Collects the log lines written while it lives (the engine's, the game's and the platform's, at
// every priority the log shows), from any thread, instead of printing them; the previous output
// comes back when it goes.
class LogCapture {
public:
    struct Line {
        LogPriority priority;
        std::string message;
    };

    LogCapture() : mPrevious(setLogOutput(LogOutput{&LogCapture::collect, this})) {}
    ~LogCapture() { setLogOutput(mPrevious); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines so far, in the order they were written.
    std::vector<Line> lines() const
    {
        std::lock_guard<std::mutex> guard(mMutex);
        return mLines;
    }

    // How many lines mention `text`.
    int count(const std::string& text) const
    {
        std::lock_guard<std::mutex> guard(mMutex);
        int found = 0;
        for (const Line& line : mLines) {
            found += line.message.find(text) != std::string::npos ? 1 : 0;
        }
        return found;
    }

private:
    static void collect(void* data, LogPriority priority, const char* message)
    {
        auto* capture = static_cast<LogCapture*>(data);
        std::lock_guard<std::mutex> guard(capture->mMutex);
        capture->mLines.push_back({priority, message});
    }

    mutable std::mutex mMutex;
    std::vector<Line> mLines;
    LogOutput mPrevious; // last, so the lines are ready before it is installed
};

} // namespace gfx::test
