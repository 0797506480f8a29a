/*
 * Resolves names to files and reads them whole. The reading and testing methods all go through
 * fullPathForFilename, which tries the search paths in order and then the resource root. The two
 * root folders never change after construction, so only the search path list needs the mutex.
 * Failures come back as empty values, or are logged by the constructor, rather than thrown as file
 * system exceptions.
 */
#include "Engine/Resources/FileUtils.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace gfx {

namespace {

bool isAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

bool isRegularFile(const std::string& path)
{
    // With an error code, a path that cannot be examined counts as no regular file instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

FileUtils::FileUtils(std::string resourceRoot, std::string writablePath)
    : mResourceRoot(withTrailingSlash(std::move(resourceRoot))), mWritablePath(withTrailingSlash(std::move(writablePath)))
{
    std::error_code error;
    // Creates missing parent folders too; a folder that already exists is no error.
    std::filesystem::create_directories(mWritablePath, error);
    if (error) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "files: cannot create the writable folder %s: %s",
                     mWritablePath.c_str(), error.message().c_str());
    }
}

std::string FileUtils::defaultWritablePath(const std::string& organisation, const std::string& application)
{
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr) {
        return {};
    }
    // SDL allocated this string, so it is copied before being freed.
    std::string result = path;
    SDL_free(path);
    return result;
}

std::string FileUtils::withTrailingSlash(std::string path)
{
    // An empty path stays empty, because adding a slash would turn it into the root of the file
    // system.
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string FileUtils::resolveSearchPath(const std::string& path) const
{
    // With the root "res/", "fonts" becomes "res/fonts/", while "/data" becomes "/data/".
    return withTrailingSlash(isAbsolute(path) ? path : mResourceRoot + path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    std::vector<std::string> resolved;
    for (const std::string& path : paths) {
        resolved.push_back(resolveSearchPath(path));
    }
    // Paths are resolved before locking, so the lock covers only the exchange and other threads
    // see either the old list or the new one.
    const std::lock_guard lock(mSearchPathsMutex);
    mSearchPaths = std::move(resolved);
}

void FileUtils::addSearchPath(const std::string& path)
{
    std::string resolved = resolveSearchPath(path);
    const std::lock_guard lock(mSearchPathsMutex);
    mSearchPaths.push_back(std::move(resolved));
}

std::vector<std::string> FileUtils::getSearchPaths() const
{
    const std::lock_guard lock(mSearchPathsMutex);
    return mSearchPaths;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) {
        return mResourceRoot;
    }
    if (isAbsolute(name)) {
        // Existence is not checked here, so callers that need a real file test the result
        // themselves.
        return name;
    }
    // This loops over a copy of the list, so no lock is held during the disk checks and another
    // thread may change the paths meanwhile.
    for (const std::string& folder : getSearchPaths()) {
        if (isRegularFile(folder + name)) {
            return folder + name;
        }
    }
    if (isRegularFile(mResourceRoot + name)) {
        return mResourceRoot + name;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& path) const
{
    const std::string full = fullPathForFilename(path);
    return !full.empty() && isRegularFile(full);
}

std::optional<std::vector<unsigned char>> FileUtils::getFileData(const std::string& path) const
{
    const std::string full = fullPathForFilename(path);
    // The second test also turns away an empty name, which resolves to the resource root, a
    // folder.
    if (full.empty() || !isRegularFile(full)) {
        return std::nullopt;
    }
    std::ifstream file(full, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // An empty file gives an empty vector, which callers can tell from the nullopt of a missing
    // one.
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& path) const
{
    std::optional<std::vector<unsigned char>> bytes = getFileData(path);
    if (!bytes) {
        return std::nullopt;
    }
    // The length comes from the byte count, so zero bytes inside the file are kept.
    return std::string(bytes->begin(), bytes->end());
}

} // namespace gfx
