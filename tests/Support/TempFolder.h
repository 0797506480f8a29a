#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace gfx::test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// test ends. Paths handed out are absolute and end without '/'.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device seed;
        mPath = std::filesystem::temp_directory_path() / ("gfx-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(mPath);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return mPath.string(); }
    std::string path(const std::string& relative) const { return (mPath / relative).string(); }

    // Writes `contents` to `relative`, making its folders.
    std::string write(const std::string& relative, std::string_view contents) const
    {
        const std::filesystem::path file = mPath / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(contents.data(), std::streamsize(contents.size()));
        return file.string();
    }

private:
    std::filesystem::path mPath;
};

} // namespace gfx::test
