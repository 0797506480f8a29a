/*
 * Lists, searches and reads the packaged resource tree for the asset tests. Folder listings come
 * back relative to the root and sorted, so a caller joins a path to the root before opening it or
 * passing it to the static readers, while a look-up returns a path with the root already in front.
 * Picture names are lower-cased both when collected from a file and when looked up, so the two
 * sides compare alike.
 */
#include "ResourceTree.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace qv::test {

ResourceTree::ResourceTree(fs::path root) : mRoot(std::move(root)) {}

std::optional<fs::path> ResourceTree::resolve(const std::string& name, const std::string& lang,
                                              const std::string& res) const
                                              {
    const std::string file = lowerCase(name);
    // The first folder holding the file wins, so a shared picture is returned ahead of a
    // language's own of the same name.
    for (const fs::path& folder : {mRoot / res, mRoot / lang, mRoot / lang / res}) {
        if (fs::is_regular_file(folder / file)) {
            return folder / file;
        }
    }
    return std::nullopt;
}

std::vector<fs::path> ResourceTree::filesIn(const fs::path& folder) const
{
    std::vector<fs::path> files;
    const fs::path absolute = mRoot / folder;
    // A folder that is not there gives an empty list, not an error.
    if (!fs::is_directory(absolute)) {
        return files;
    }
    for (const auto& entry : fs::directory_iterator(absolute)) {
        if (entry.is_regular_file()) {
            files.push_back(folder / entry.path().filename());
        }
    }
    // Directory iteration has no specified order; sorting keeps test runs and their messages
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> ResourceTree::dataFiles(const std::string& lang) const
{
    std::vector<fs::path> files;
    for (const fs::path& file : filesIn(lang)) {
        if (file.extension() == ".sm") {
            files.push_back(file);
        }
    }
    return files;
}

// Works by exclusion: a file with any extension outside the set counts as a layout, so a new kind
// of asset in these folders must be added there.
std::vector<fs::path> ResourceTree::layoutFiles(const fs::path& folder) const
{
    // ".txt": a picture folder's index of its atlas pages.
    static const std::set<std::string> kNotLayouts = {".png", ".fnt", ".ttf", ".wav", ".mp3", ".txt"};
    std::vector<fs::path> files;
    for (const fs::path& file : filesIn(folder)) {
        if (!kNotLayouts.count(lowerCase(file.extension().string()))) {
            files.push_back(file);
        }
    }
    return files;
}

std::set<std::string> ResourceTree::pictureNames(const fs::path& file)
{
    // A bare name: not part of a path or a web address (the share icon is a URL, not a picture).
    static const std::regex kPicture(R"((^|[^A-Za-z0-9_./\-])([A-Za-z0-9_.\-]+\.png))", std::regex::icase);
    const std::string text = readFile(file);
    std::set<std::string> names;
    // Group 1 consumes the character before the name, so only group 2 is kept. In "a/icon.png" the
    // slash rules out "icon.png", and the letter before it rules out "con.png".
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPicture); it != std::sregex_iterator(); ++it) {
        names.insert(lowerCase((*it)[2].str()));
    }
    return names;
}

std::string ResourceTree::readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream text;
    // An empty file sets the fail bit on `text` only, and the result is still an empty string.
    text << in.rdbuf();
    return text.str();
}

std::vector<char32_t> decodeUtf8(const std::string& text)
{
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a character.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + extra >= text.size()) {
            throw std::runtime_error("malformed UTF-8 at byte " + std::to_string(i));
        }
        // The mask keeps the lead's payload bits: E3 81 82 has two extra bytes, so 0xE3 & 0x0F =
        // 3, then 0xC1, then U+3042.
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) {
                throw std::runtime_error("malformed UTF-8 at byte " + std::to_string(i + k));
            }
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(point);
        i += extra + 1;
    }
    return points;
}

std::string lowerCase(std::string text)
{
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which bytes above 0x7F can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace qv::test
