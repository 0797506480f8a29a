/*
 * Turns the text of a bitmap font descriptor into page names, glyph records and line metrics,
 * refusing malformed input by exception. Each line is split into a tag and a map of its pairs, and
 * the tag decides which numbers are read from that map. Errors raised while handling a line are
 * caught in one place and rethrown with the line's number; checks on the file as a whole follow
 * the loop.
 */
#include "BitmapFontFile.h"

#include <sstream>
#include <stdexcept>

namespace qv::test {

namespace {

// The key=value pairs of one line after its tag; values may be double-quoted.
std::map<std::string, std::string> pairs(const std::string& line, size_t from)
{
    std::map<std::string, std::string> result;
    size_t i = from;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        // Text after the last pair that holds no '=' ends the scan without an error.
        const size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        const std::string key = line.substr(i, eq - i);
        size_t end;
        std::string value;
        // Quotes let a value hold spaces: file="a b.png" gives a b.png, and the scan goes on after
        // the closing quote.
        if (eq + 1 < line.size() && line[eq + 1] == '"') {
            end = line.find('"', eq + 2);
            if (end == std::string::npos) throw std::runtime_error("unterminated quote");
            value = line.substr(eq + 2, end - eq - 2);
            ++end;
        } else {
            end = line.find(' ', eq + 1);
            if (end == std::string::npos) end = line.size();
            value = line.substr(eq + 1, end - eq - 1);
        }
        // A key repeated on one line keeps its last value.
        result[key] = value;
        i = end;
    }
    return result;
}

int number(const std::map<std::string, std::string>& values, const std::string& key)
{
    auto it = values.find(key);
    if (it == values.end()) throw std::runtime_error("missing " + key);
    size_t used = 0;
    const int value = std::stoi(it->second, &used);
    // std::stoi stops at the first non-digit, so "12px" would pass as 12 without this comparison
    // of lengths.
    if (used != it->second.size()) throw std::runtime_error("bad number " + key + "=" + it->second);
    return value;
}

} // namespace

BitmapFontFile BitmapFontFile::parse(const std::string& text)
{
    BitmapFontFile font;
    std::istringstream lines(text);
    std::string line;
    int number_of_line = 0;
    // No glyph count equals -1, so a file without a chars line fails the final check even if it
    // has no glyphs.
    int declared = -1;
    bool info = false, common = false;
    while (std::getline(lines, line)) {
        // Counted before blank lines are skipped, so the number in an error matches the file.
        ++number_of_line;
        // Files with CRLF endings leave a '\r' that would otherwise stick to the last value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::string tag = line.substr(0, line.find(' '));
        try {
            const auto values = pairs(line, tag.size());
            if (tag == "info") {
                info = true;
            } else if (tag == "common") {
                common = true;
                font.lineHeight = number(values, "lineHeight");
                font.base = number(values, "base");
                font.scaleW = number(values, "scaleW");
                font.scaleH = number(values, "scaleH");
            } else if (tag == "page") {
                const int id = number(values, "id");
                // Ids must run 0, 1, 2 and so on, which makes a page's id its index in the vector.
                if (id != static_cast<int>(font.pages.size())) throw std::runtime_error("pages out of order");
                font.pages.push_back(values.at("file"));
            } else if (tag == "chars") {
                declared = number(values, "count");
            } else if (tag == "char") {
                // The values follow the field order of BitmapGlyph; reordering that struct would
                // silently mix them up.
                BitmapGlyph g{number(values, "x"), number(values, "y"), number(values, "width"),
                              number(values, "height"), number(values, "xoffset"), number(values, "yoffset"),
                              number(values, "xadvance"), number(values, "page")};
                if (!font.glyphs.emplace(static_cast<char32_t>(number(values, "id")), g).second) {
                    throw std::runtime_error("character listed twice");
                }
            } else if (tag != "kernings" && tag != "kerning") {
                throw std::runtime_error("unknown line " + tag);
            }
        } catch (const std::exception& error)
        {
            throw std::runtime_error("line " + std::to_string(number_of_line) + ": " + error.what());
        }
    }
    if (!info || !common || font.pages.empty()) throw std::runtime_error("info, common or page line missing");
    if (declared != static_cast<int>(font.glyphs.size())) throw std::runtime_error("chars count does not match");
    return font;
}

} // namespace qv::test
