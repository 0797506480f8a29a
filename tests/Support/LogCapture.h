#pragma once

#include <SDL.h>

#include <mutex>
#include <string>
#include <vector>

namespace gfx::test {

// Collects the log lines written while it lives (every category, at the priorities the log lets
// through), from any thread, instead of printing them; the previous log output comes back when it
// goes.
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
    static void collect(void* data, int category, SDL_LogPriority priority, const char* message)
    {
        auto* capture = static_cast<LogCapture*>(data);
        std::lock_guard<std::mutex> guard(capture->mMutex);
        capture->mLines.push_back({category, priority, message});
    }

    SDL_LogOutputFunction mPreviousOutput = nullptr;
    void* mPreviousData = nullptr;
    mutable std::mutex mMutex;
    std::vector<Line> mLines;
};

} // namespace gfx::test
