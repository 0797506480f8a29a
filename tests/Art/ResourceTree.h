#pragma once

// A read-only view of the packaged resources as the game looks into them: the resolution and
// language folders, the game's look-up order for a picture name, and the text files (data and
// layouts) that name pictures. The asset tests own one for the build tree's Resources folder.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qv::test {

class ResourceTree {
public:
    static constexpr const char* kLanguages[] = {"eng", "kor", "jpn"};
    static constexpr const char* kResolutions[] = {"iphonehd", "ipad"};

    explicit ResourceTree(std::filesystem::path root);

    const std::filesystem::path& root() const { return mRoot; }

    // Where the game finds a picture, font or layout named `name` for a language at a
    // resolution, following the packaged part of its look-up order: the resolution folder, the
    // language folder, then the language's resolution folder. The name is lower-cased first,
    // as the game does.
    std::optional<std::filesystem::path> resolve(const std::string& name, const std::string& lang,
                                                 const std::string& res) const;

    // The files directly inside a folder of the tree (relative path), sorted; none if absent.
    std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) const;

    // The packaged data files of a language: <lang>/*.sm.
    std::vector<std::filesystem::path> dataFiles(const std::string& lang) const;

    // Every text file in a resolution folder (shared or of a language) other than fonts:
    // the layouts, once they exist.
    std::vector<std::filesystem::path> layoutFiles(const std::filesystem::path& folder) const;

    // The picture names (bare words ending in .png, lower-cased) a text file mentions.
    static std::set<std::string> pictureNames(const std::filesystem::path& file);

    static std::string readFile(const std::filesystem::path& file);

private:
    std::filesystem::path mRoot;
};

// The Unicode code points of a UTF-8 text; throws std::runtime_error on malformed input.
std::vector<char32_t> decodeUtf8(const std::string& text);

std::string lowerCase(std::string text);

} // namespace qv::test
