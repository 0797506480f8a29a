/*
 * Mirrors a resource tree as real folders holding symbolic links, skipping the atlas indexes at
 * any depth.
 */
#include "Host/Headless/UnpackedResources.h"

namespace qv {

void linkResourcesWithoutAtlases(const std::filesystem::path& packaged, const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    fs::create_directories(root);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(packaged)) {
        const fs::path target = root / fs::relative(entry.path(), packaged);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (entry.path().filename() != "atlases.txt") {
            // An existing target makes this throw, so `root` should start out without earlier
            // links.
            fs::create_symlink(entry.path(), target);
        }
    }
}

} // namespace qv
