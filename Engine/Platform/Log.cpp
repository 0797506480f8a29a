/*
 * Formats printf-style messages into SDL's application log, the four log functions differing only
 * in the priority they hand to logAt.
 */
#include "Engine/Platform/Log.h"

#include <SDL.h>

#include <cstdarg>

namespace gfx {

namespace {

void logAt(SDL_LogPriority priority, const char* format, va_list arguments)
{
    // The V variant is needed because a va_list cannot be passed on as "..."; SDL drops messages
    // below the category's current priority.
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, priority, format, arguments);
}

} // namespace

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
    // Frees only the calling thread's SDL storage, so a thread not started by SDL must call this
    // itself before it ends.
    SDL_TLSCleanup();
}

} // namespace gfx
