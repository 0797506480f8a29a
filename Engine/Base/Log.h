#pragma once

// The engine's log, for the engine and the game alike: one line per call, printf-style and
// format-checked. Every line goes to the platform's log at its priority, in one category that is
// shown by default, so nothing written here is hidden.

namespace gfx {

enum class LogPriority { Critical, Error, Warning, Info };

// Where log lines go: `write` is called with `context` for each line, from whichever thread
// logs it. The default (no `write`) is the platform's own log.
struct LogOutput {
    void (*write)(void* context, LogPriority priority, const char* message) = nullptr;
    void* context = nullptr;
};

// Sends every line logged from now on (the engine's, the game's and the platform's own) to
// `output` and returns the output it replaces; from its return on, the old output is not called
// again. Tests that check what was logged install theirs and put the previous one back; a
// program that must stay quiet installs one that drops lines. Called from one thread at a time.
LogOutput setLogOutput(LogOutput output);

// A failure the program cannot go on from.
void logCritical(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Frees what the platform keeps per thread (its last error text). A thread the engine did not
// start, and that used the engine's decoding or files, calls this last before it ends.
void releaseThreadState();

} // namespace gfx
