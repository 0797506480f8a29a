#include "Job/FileUtility.h"

#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Resources/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

namespace qv {

int isExitFile(const char* path)
{
    if (path == nullptr || *path == '\0') {
        return 0;
    }
    // Looked at, not opened: opening a named pipe would wait for a writer.
    if (gfx::FileReader::isRegularFile(path)) {
        return 1;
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
