/*
 * Turns names into paths and reads the files behind them through FileReader. Lookups go through
 * fullPathForFilename; readFile adds the bounded read, and getFileData and getStringFromFile build
 * on it but drop the reason for a failure. The two folders are fixed at construction and read
 * without a lock, while the list of search paths can change and is touched only under its mutex.
 * Folders end in a slash, so a file's path is made by plain concatenation.
 */
#include "Engine/Resources/FileUtils.h"

#include <SDL.h>

#include <filesystem>

namespace gfx {

namespace {

bool isAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

bool isRegularFile(const std::string& path)
{
    return FileReader::isRegularFile(path);
}

} // namespace

FileUtils::FileUtils(std::string resourceRoot, std::string writablePath)
    : mResourceRoot(absoluteFolder(std::move(resourceRoot))), mWritablePath(makeWritableFolder(writablePath))
{
}

std::string FileUtils::makeWritableFolder(const std::string& path)
{
    if (path.empty()) {
        return {};  // the system has none; the game says what that means for the player
    }
    const std::string folder = absoluteFolder(path);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error for create_directories, so the error code decides, not its
    // return value. The second test reuses the code; if it stays clear, the log says "not a
    // folder".
    if (error || !std::filesystem::is_directory(folder, error)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "files: cannot create the writable folder %s: %s",
                     folder.c_str(), error ? error.message().c_str() : "not a folder");
        return {};
    }
    return folder;
}

std::string FileUtils::defaultWritablePath(const std::string& organisation, const std::string& application)
{
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr) {
        return {};
    }
    // SDL allocated the text, so it is copied before being given back with SDL_free.
    std::string result = path;
    SDL_free(path);
    return result;
}

// "data" becomes "data/" and "data/" stays as it is. An empty path stays empty, since a slash
// alone would name the root of the file system.
std::string FileUtils::withTrailingSlash(std::string path)
{
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string FileUtils::absoluteFolder(std::string path)
{
    // A relative root would be read against the working folder of the moment, and a path that
    // was resolved once would not resolve again; fix it against today's working folder.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // Normalising works on the text alone: "/a/b/../c" becomes "/a/c/", without following links.
    // If no absolute path can be formed, the path is kept as given.
    return withTrailingSlash(error ? std::move(path) : absolute.lexically_normal().string());
}

std::string FileUtils::resolveSearchPath(const std::string& path) const
{
    return withTrailingSlash(isAbsolute(path) ? path : mResourceRoot + path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    std::vector<std::string> resolved;
    for (const std::string& path : paths) {
        resolved.push_back(resolveSearchPath(path));
    }
    // The new list is built before locking, so the mutex is held just for the exchange and other
    // threads see either the old list or the new one.
    const std::lock_guard lock(mSearchPathsMutex);
    mSearchPaths = std::move(resolved);
}

void FileUtils::addSearchPath(const std::string& path)
{
    std::string resolved = resolveSearchPath(path);
    const std::lock_guard lock(mSearchPathsMutex);
    mSearchPaths.push_back(std::move(resolved));
}

// Returns a copy made under the lock, which the caller can walk while other threads change the
// list.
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
    // An absolute name is not checked for existence, so a non-empty result does not prove there is
    // a file.
    if (isAbsolute(name)) {
        return name;
    }
    // The loop walks a copy, so no lock is held during the disk checks. The first folder holding
    // the name wins, which makes the order of the search paths matter.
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

FileReader::Result FileUtils::readFile(const std::string& path, std::size_t maxBytes) const
{
    const std::string full = fullPathForFilename(path);
    if (full.empty()) {
        FileReader::Result missing;
        missing.failure = FileReader::Failure::Missing;
        missing.error = path + ": not found in the resources";
        return missing;
    }
    return FileReader::standard().read(full, maxBytes);
}

// An empty file gives an empty vector, which differs from nullopt.
std::optional<std::vector<unsigned char>> FileUtils::getFileData(const std::string& path, std::size_t maxBytes) const
{
    FileReader::Result result = readFile(path, maxBytes);
    if (!result.ok()) {
        return std::nullopt;
    }
    return std::move(result.bytes);
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& path, std::size_t maxBytes) const
{
    std::optional<std::vector<unsigned char>> bytes = getFileData(path, maxBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

} // namespace gfx
