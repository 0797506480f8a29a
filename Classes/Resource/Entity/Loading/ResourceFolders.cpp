#include "Resource/Entity/Loading/ResourceFolders.h"

#include "Data/Pool/InternalDataPool.h"
#include "Engine/Director/Device.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Resource/Entity/Loading/TextureLoadFile.h"

#include "Engine/Resources/FileReader.h"

#include <utility>

namespace qv {

ResourceFolders ResourceFolders::fromGame()
{
    ResourceFolders folders;
    // The data pool keeps the game's folders; it is made before the resource pool at launch and
    // is looked at here without being made.
    if (const InternalDataPool* data = InternalDataPool::vObject.load()) {
        folders.resourcePath = data->getResourcePath();
        folders.languageFolder = data->getLanguageFolder();
        folders.resolutionFolder = data->getResolutionFolder();
        return folders;
    }
    // Without one (tools, tests of the loaders) the same folders from the engine: the double-size
    // art for content scale 2.
    gfx::Director* director = gfx::Director::getInstance();
    folders.resolutionFolder = director->getContentScaleFactor() >= 2.0f ? "ipad/" : "iphonehd/";
    folders.languageFolder = "eng/";
    if (const gfx::Services* services = director->getServices()) {
        if (services->fileUtils != nullptr) {
            folders.resourcePath = services->fileUtils->getResourceRoot();
        }
        if (services->device != nullptr) {
            folders.languageFolder = std::string(gfx::languageCode(services->device->getLanguage())) + "/";
        }
    }
    return folders;
}

std::optional<std::vector<unsigned char>> ResourceFolders::readDataFile(const std::string& name,
                                                                        std::size_t maxBytes) const
{
    const std::string path = resourcePath + TextureLoadFile::lowerCase(name);
    gfx::FileReader::Result file = gfx::FileReader::standard().read(path, maxBytes);
    if (!file.ok()) {
        return std::nullopt;
    }
    return std::move(file.bytes);
}

} // namespace qv
