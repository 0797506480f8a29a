#include "Resource/Entity/ResourceFolders.h"

#include "Data/InternalDataPool.h"
#include "Engine/Director/Director.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Services.h"
#include "Resource/Entity/TextureLoadFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qv {

ResourceFolders ResourceFolders::fromGame()
{
    ResourceFolders folders;
    // The data pool keeps the game's folders; it is made before the resource pool at launch and
    // is looked at here without being made.
    if (const InternalDataPool* data = InternalDataPool::vObject.load()) {
        folders.resourcePath = data->getResourcePath();
        folders.writablePath = data->getWritablePath();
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
            folders.writablePath = services->fileUtils->getWritablePath() + "puzzle/";
        }
        if (services->device != nullptr) {
            folders.languageFolder = std::string(gfx::languageCode(services->device->getLanguage())) + "/";
        }
    }
    return folders;
}

std::optional<std::vector<unsigned char>> ResourceFolders::readDataFile(const std::string& name, std::size_t maxBytes) const
{
    const std::string lowerName = TextureLoadFile::lowerCase(name);
    std::error_code error;
    std::string path = writablePath + lowerName;
    if (!std::filesystem::is_regular_file(path, error)) {
        path = resourcePath + lowerName;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > maxBytes) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace qv
