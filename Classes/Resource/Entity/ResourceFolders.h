#pragma once

#include <string>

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
};

} // namespace qv
