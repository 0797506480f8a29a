#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace gfx::test {

// Collects the SDL log lines written while it lives (of every category at error level and
// above), instead of printing them; the previous log output comes back when it goes.
class LogCapture {
public:
    struct Line {
        int category;
        SDL_LogPriority priority;
        std::string message;
    };

    LogCapture()
    {
        SDL_LogGetOutputFunction(&mPreviousOutput, &mPreviousData);
        SDL_LogSetOutputFunction(&LogCapture::collect, this);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(mPreviousOutput, mPreviousData); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return mLines; }

private:
    static void collect(void* data, int category, SDL_LogPriority priority, const char* message)
    {
        static_cast<LogCapture*>(data)->mLines.push_back({category, priority, message});
    }

    SDL_LogOutputFunction mPreviousOutput = nullptr;
    void* mPreviousData = nullptr;
    std::vector<Line> mLines;
};

} // namespace gfx::test
