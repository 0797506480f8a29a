#pragma once

namespace qv {

// One error line in the engine's log (the application category, which the default log shows on
// the standard error stream), for data the tables could not use as it stands (a damaged save
// value, a data file that breaks a rule) and what was done instead. The format is always a
// literal of the code, never a text from a file.
[[gnu::format(printf, 1, 2)]] void logDataError(const char* format, ...);

} // namespace qv
