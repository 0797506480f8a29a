#include "Engine/Base/Log.h"

#include <SDL.h>

#include <cstdarg>

namespace gfx {

namespace {

void logAt(SDL_LogPriority priority, const char* format, va_list arguments)
{
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, priority, format, arguments);
}

// The output installed by setLogOutput, and the platform's own from before the first one.
LogOutput gOutput;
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
    gOutput.write(gOutput.context, fromSdl(priority), message);
}

} // namespace

LogOutput setLogOutput(LogOutput output)
{
    if (!gPlatformSaved) {
        SDL_LogGetOutputFunction(&gPlatformFunction, &gPlatformData);
        gPlatformSaved = true;
    }
    const LogOutput previous = gOutput;
    gOutput = output;
    if (output.write != nullptr) {
        SDL_LogSetOutputFunction(&writeToOutput, nullptr);
    } else {
        SDL_LogSetOutputFunction(gPlatformFunction, gPlatformData);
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
