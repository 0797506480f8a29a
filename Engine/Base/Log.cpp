#include "Engine/Base/Log.h"

#include <SDL.h>

#include <cstdarg>
#include <mutex>
#include <utility>

namespace gfx {

namespace {

void logAt(SDL_LogPriority priority, const char* format, va_list arguments)
{
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, priority, format, arguments);
}

// The output installed by setLogOutput, and the platform's own from before the first one.
// Lines are written to it under the lock, so once an output is replaced no thread is still
// writing to it (its context may go at once).
std::mutex gOutputMutex;
LogOutput gOutput; // guarded by gOutputMutex
SDL_LogOutputFunction gPlatformFunction = nullptr;
void* gPlatformData = nullptr;
bool gPlatformSaved = false;

LogPriority fromSdl(SDL_LogPriority priority)
{
    switch (priority) {
    case SDL_LOG_PRIORITY_CRITICAL:
        return LogPriority::Critical;
    case SDL_LOG_PRIORITY_ERROR:
        return LogPriority::Error;
    case SDL_LOG_PRIORITY_WARN:
        return LogPriority::Warning;
    default:
        return LogPriority::Info;
    }
}

void writeToOutput(void*, int, SDL_LogPriority priority, const char* message)
{
    const std::lock_guard<std::mutex> lock(gOutputMutex);
    if (gOutput.write != nullptr) {
        gOutput.write(gOutput.context, fromSdl(priority), message);
    }
}

} // namespace

LogOutput setLogOutput(LogOutput output)
{
    if (!gPlatformSaved) {
        SDL_LogGetOutputFunction(&gPlatformFunction, &gPlatformData);
        gPlatformSaved = true;
    }
    // SDL is told outside the lock: it holds its own while it calls writeToOutput.
    if (output.write == nullptr) {
        SDL_LogSetOutputFunction(gPlatformFunction, gPlatformData);
    }
    LogOutput previous;
    {
        const std::lock_guard<std::mutex> lock(gOutputMutex);
        previous = std::exchange(gOutput, output);
    }
    if (output.write != nullptr) {
        SDL_LogSetOutputFunction(&writeToOutput, nullptr);
    }
    return previous;
}

void logCritical(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    logAt(SDL_LOG_PRIORITY_CRITICAL, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    logAt(SDL_LOG_PRIORITY_ERROR, format, arguments);
    va_end(arguments);
}

void logWarning(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    logAt(SDL_LOG_PRIORITY_WARN, format, arguments);
    va_end(arguments);
}

void logInfo(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    logAt(SDL_LOG_PRIORITY_INFO, format, arguments);
    va_end(arguments);
}

void releaseThreadState()
{
    SDL_TLSCleanup();
}

} // namespace gfx
