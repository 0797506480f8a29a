#pragma once

namespace qv {

// The file-system operations the engine's file utilities lack. Plain functions that keep no
// state, safe from any thread (the loaders call them on job workers).

// 1 when `path` names an existing regular file: directly, or else known to the engine's file
// utilities (which also find files inside the application package and through the search
// paths); 0 otherwise, also for a folder, a pipe or a device. The file is looked at, never
// opened, so a named pipe cannot make it wait.
int isExitFile(const char* path);

// Creates the folder `path` with permission bits 0744 (the owner reads, writes and searches; the
// others only read). The system call's result: 0 when made, -1 when it fails (the folder exists,
// its parent is missing, or no permission). Callers ignore it: an existing folder is the usual
// case after the first start.
int makeFolder(const char* path);

// Changes the process's current working folder to `path`; the system call's result. Nothing in
// the game uses it: the working folder is shared by every thread, so changing it while loader
// workers resolve relative paths would send their reads to the wrong folder. Paths are resolved
// through the engine's search paths instead.
int moveFolder(const char* path);

} // namespace qv
