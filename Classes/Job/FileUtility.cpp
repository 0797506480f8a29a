/*
 * Answers whether a file exists, and makes or changes folders through POSIX calls. The existence
 * check tries the path directly first and then asks the engine's file utilities.
 */
#include "Job/FileUtility.h"

#include "Engine/Director/Director.h"
#include "Engine/Platform/Services.h"
#include "Engine/Resources/FileUtils.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// A stream that opened may still be a folder, which reads nothing.
bool isRegularFile(std::FILE* file)
{
    struct stat status {};
    return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

int isExitFile(const char* path)
{
    if (path == nullptr || *path == '\0') {
        return 0;
    }
    if (std::FILE* file = std::fopen(path, "rb")) {
        const bool regular = isRegularFile(file);
        std::fclose(file);
        // A folder that opened is not accepted here, but its path still goes on to the engine's
        // lookup.
        if (regular) {
            return 1;
        }
    }
    const gfx::Services* services = gfx::Director::getInstance()->getServices();
    return services != nullptr && services->fileUtils != nullptr && services->fileUtils->isFileExist(path) ? 1 : 0;
}

int makeFolder(const char* path)
{
    // The process's umask may clear some of these permission bits.
    return mkdir(path, 0744);
}

int moveFolder(const char* path)
{
    return chdir(path);
}

} // namespace qv
