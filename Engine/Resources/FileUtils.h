#pragma once

#include "Engine/Resources/FileReader.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace gfx {

// The file system as the engine and the game see it: the packaged resources under one root,
// a writable folder for saves, and search paths that turn bare names ("button1.wav",
// "font.fnt") into files. Owned by the engine's services; every member is safe to call from
// any thread (loaders test and read files on worker threads).
class FileUtils {
public:
    // `resourceRoot` is the folder of the packaged resources, `writablePath` the folder the
    // game may write to (created if missing). Both are made absolute and kept with a trailing '/'.
    // A writable path that is empty or cannot be made a folder leaves the run without one: the
    // working folder is never taken instead.
    FileUtils(std::string resourceRoot, std::string writablePath);
    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // The user's per-application data folder (kept across reinstalls; an empty organisation
    // leaves that level out), or "" when the system has none.
    static std::string defaultWritablePath(const std::string& organisation, const std::string& application);

    const std::string& getResourceRoot() const { return mResourceRoot; }
    // The writable folder, or "" when the run has none (nothing may be written then).
    const std::string& getWritablePath() const { return mWritablePath; }
    bool hasWritablePath() const { return !mWritablePath.empty(); }

    // Folders searched, in order, for relative names; each is relative to the resource root
    // unless absolute, and is kept with a trailing '/'. After them the resource root itself is
    // searched.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    std::vector<std::string> getSearchPaths() const;

    // The file `name` stands for: "" gives the resource root; an absolute path is returned as it
    // is; a relative name gives the first search path that holds it, else "" (not found).
    std::string fullPathForFilename(const std::string& name) const;
    // Whether `path` (absolute, or relative and resolved as above) names an existing file.
    bool isFileExist(const std::string& path) const;
    // The whole file `path` (absolute, or relative and resolved as above), read through the
    // bounded reader: a regular file of at most `maxBytes` bytes, or the failure.
    FileReader::Result readFile(const std::string& path, std::size_t maxBytes = FileReader::kDataLimit) const;
    // As readFile, the bytes; nullopt when the file cannot be found or read.
    std::optional<std::vector<unsigned char>> getFileData(const std::string& path,
                                                          std::size_t maxBytes = FileReader::kDataLimit) const;
    // As getFileData, as text.
    std::optional<std::string> getStringFromFile(const std::string& path,
                                                 std::size_t maxBytes = FileReader::kDataLimit) const;

private:
    static std::string withTrailingSlash(std::string path);
    static std::string absoluteFolder(std::string path);
    static std::string makeWritableFolder(const std::string& path);
    std::string resolveSearchPath(const std::string& path) const;

    const std::string mResourceRoot;
    const std::string mWritablePath;
    mutable std::mutex mSearchPathsMutex;
    std::vector<std::string> mSearchPaths; // absolute, guarded by mSearchPathsMutex
};

} // namespace gfx
