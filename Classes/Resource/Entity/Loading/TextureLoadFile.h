#pragma once

#include "Resource/Entity/Loading/ResourceFolders.h"
#include "Resource/Entity/Loading/TextureLoadInfo.h"

#include <string>
#include <vector>

namespace qv {

// A picture decoded from a file. Its name is looked up in lower case among the packaged
// resources, the first existing file winning: the resource root with the resolution folder, with
// the language folder, with the language and resolution folders, and last the name itself as the
// engine's search paths resolve it (worked out on the main thread when the request is made, so
// the worker reads no shared state). The writable folder is not searched: it holds what the game
// writes, and a file put there must not replace the game's pictures. The file is read through the
// engine's bounded reader and decoded by its signature; a picture declaring dimensions beyond the
// engine's limits is refused before its pixels are allocated.
class TextureLoadFile : public TextureLoadInfo {
public:
    // `resolvedName` is the file the engine's file utilities find for the lower-cased name ("" when
    // none).
    TextureLoadFile(std::string name, ResourceFolders folders, std::string resolvedName);

    // The candidate paths, in look-up order.
    static std::vector<std::string> candidatePaths(const std::string& lowerName, const ResourceFolders& folders,
                                                   const std::string& resolvedName);
    static std::string lowerCase(std::string name);

    void loadTexture() override;
    // The file that was decoded (or "" when none was found); after `loadTexture`.
    const std::string& getChosenPath() const { return chosenPath; }

private:
    const ResourceFolders folders;
    const std::string resolvedName;
    std::string chosenPath;
};

} // namespace qv
