#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// Where the game's pictures and animation files are looked for: the packaged resource root and
// the language ("eng/", "kor/", "jpn/") and resolution ("iphonehd/", "ipad/") folders, each kept
// with a trailing '/'. A plain value, copied into every decoding job so that
// workers read nothing shared.
struct ResourceFolders {
    std::string resourcePath;
    std::string languageFolder;
    std::string resolutionFolder;

    // The folders the running game uses.
    static ResourceFolders fromGame();

    // The whole of the packaged data file `name` (looked up in lower case under the resource
    // root), read through the engine's bounded reader; nothing when it cannot be read or is
    // larger than `maxBytes`. The writable folder holds only what the game writes and is not
    // looked in. Plain file calls, safe on a job worker.
    std::optional<std::vector<unsigned char>> readDataFile(const std::string& name, std::size_t maxBytes) const;
};

} // namespace qv
