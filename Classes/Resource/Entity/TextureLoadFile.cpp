/*
 * Finds a picture on disk and decodes it in up to two attempts. The requested name is lower-cased,
 * the first candidate path that is a regular file is chosen, and only that file is tried: a failed
 * decode does not move on to the next folder.
 */
#include "Resource/Entity/TextureLoadFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qv {

namespace {

bool isRegularFile(const std::string& path)
{
    // The overload with an error code turns a failed lookup into false instead of an exception on
    // the worker.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::vector<unsigned char> readWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

TextureLoadFile::TextureLoadFile(std::string name, ResourceFolders folders, std::string resolvedName)
    : TextureLoadInfo(std::move(name), kSourceFile), folders(std::move(folders)), resolvedName(std::move(resolvedName))
{
}

std::string TextureLoadFile::lowerCase(std::string name)
{
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::vector<std::string> TextureLoadFile::candidatePaths(const std::string& lowerName, const ResourceFolders& folders,
                                                         const std::string& resolvedName)
{
    const std::string& writable = folders.writablePath;
    const std::string& root = folders.resourcePath;
    const std::string& language = folders.languageFolder;
    const std::string& resolution = folders.resolutionFolder;
    // The parts are joined without a separator, so a non-empty folder must end in its own slash:
    // "w/" + "hd/" + "a.png" gives "w/hd/a.png".
    return {
        writable + resolution + lowerName,
        writable + language + resolution + lowerName,
        writable + language + lowerName,
        root + resolution + lowerName,
        root + language + lowerName,
        root + language + resolution + lowerName,
        resolvedName.empty() ? lowerName : resolvedName,
    };
}

void TextureLoadFile::loadTexture()
{
    const std::string lowerName = lowerCase(getName());
    for (const std::string& path : candidatePaths(lowerName, folders, resolvedName)) {
        if (isRegularFile(path)) {
            chosenPath = path;
            break;
        }
    }
    if (chosenPath.empty()) {
        error = "not found in the writable or resource folders";
        return;
    }
    image = gfx::Image::decodeFile(chosenPath, gfx::Image::formatFromPath(chosenPath), &error);
    if (image != nullptr) {
        return;
    }
    // Reached only when the first decode gave no image. A file that cannot be read yields no
    // bytes, and the error of the first attempt is then the one reported.
    const std::vector<unsigned char> bytes = readWholeFile(chosenPath);
    if (!bytes.empty()) {
        image = gfx::Image::decodeMemory(bytes.data(), bytes.size(), gfx::Image::Format::Unknown, &error);
    }
    if (image == nullptr) {
        error = chosenPath + ": " + error;
    }
}

} // namespace qv
