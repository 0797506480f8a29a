/*
 * Writes one line to stderr: a prefix, the printf-style text, then the line end.
 */
#include "Data/DataLog.h"

#include <cstdarg>
#include <cstdio>

namespace qv {

void logDataError(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::fputs("data: ", stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
}

} // namespace qv
