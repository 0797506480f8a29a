#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// Where the game's pictures and layouts are looked for: the packaged resource root, the writable
// folder, and the language ("eng/", "kor/", "jpn/") and resolution ("iphonehd/", "ipad/")
// folders, each kept with a trailing '/'. A plain value, copied into every decoding job so that
// workers read nothing shared.
struct ResourceFolders {
    std::string resourcePath;
    std::string writablePath;
    std::string languageFolder;
    std::string resolutionFolder;

    // The folders the running game uses.
    static ResourceFolders fromGame();

    // The whole of the data file `name` (looked up in lower case): the copy in the writable folder
    // if there is one, else the packaged one; nothing when neither can be read or the file is
    // larger than `maxBytes`. Plain file calls, safe on a job worker.
    std::optional<std::vector<unsigned char>> readDataFile(const std::string& name, std::size_t maxBytes) const;
};

} // namespace qv
