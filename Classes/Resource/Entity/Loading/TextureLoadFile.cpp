/*
 * Finds the file for a picture name and decodes it, leaving either an image or an error text
 * behind. The name is lower-cased, turned into a fixed list of candidate paths, and the first
 * regular file among them is decoded.
 */
#include "Resource/Entity/Loading/TextureLoadFile.h"

#include "Engine/Resources/FileReader.h"

#include <algorithm>
#include <cctype>

namespace qv {

TextureLoadFile::TextureLoadFile(std::string name, ResourceFolders folders, std::string resolvedName)
    : TextureLoadInfo(std::move(name), kSourceFile), folders(std::move(folders)), resolvedName(std::move(resolvedName))
{
}

std::string TextureLoadFile::lowerCase(std::string name)
{
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::vector<std::string> TextureLoadFile::candidatePaths(const std::string& lowerName, const ResourceFolders& folders,
                                                         const std::string& resolvedName)
{
    // Parts are joined without separators, so folders bring their own slash: "res/", "en/", "hd/"
    // and "a.png" give res/hd/a.png, res/en/a.png, res/en/hd/a.png.
    const std::string& root = folders.resourcePath;
    const std::string& language = folders.languageFolder;
    const std::string& resolution = folders.resolutionFolder;
    return {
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
        if (gfx::FileReader::isRegularFile(path)) {
            chosenPath = path;
            break;
        }
    }
    if (chosenPath.empty()) {
        error = getName() + ": not found in the packaged resources";
        return;
    }
    // Read through the bounded reader and decoded by the picture's own signature, its dimensions
    // checked before its pixels are allocated.
    image = gfx::Image::decodeFile(chosenPath, gfx::Image::formatFromPath(chosenPath), &error);
}

} // namespace qv
