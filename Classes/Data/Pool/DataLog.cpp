/*
 * Formats a printf-style message of any length and writes it to the engine's error log.
 */
#include "Data/Pool/DataLog.h"

#include "Engine/Base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace qv {

void logDataError(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list measuring;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // writing pass.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        // The extra one is for the terminator: "bad %d" with 12 measures 6 and is written with a
        // limit of 7.
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    va_end(arguments);
    gfx::logError("data: %s", text.c_str());
}

} // namespace qv
