#pragma once

#include "Engine/Base/Log.h"

#include <string>
#include <vector>

namespace gfx::test {

// Collects the log lines written while it lives (the engine's, the game's and the platform's, at
// every priority the log shows), instead of printing them; the previous output comes back when
// it goes.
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

    const std::vector<Line>& lines() const { return mLines; }

private:
    static void collect(void* data, LogPriority priority, const char* message)
    {
        static_cast<LogCapture*>(data)->mLines.push_back({priority, message});
    }

    std::vector<Line> mLines;
    LogOutput mPrevious; // last, so the lines are ready before it is installed
};

} // namespace gfx::test
