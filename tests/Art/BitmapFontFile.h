#pragma once

// A parsed bitmap font descriptor (BMFont text format: info, common, page, chars and char
// lines of key=value pairs), as the asset tests read font.fnt to check it against its page.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qv::test {

struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0, page = 0;
};

class BitmapFontFile {
public:
    // Throws std::runtime_error naming the line when the file is not a well-formed descriptor.
    static BitmapFontFile parse(const std::string& text);

    int lineHeight = 0;
    int base = 0;
    int scaleW = 0;
    int scaleH = 0;
    std::vector<std::string> pages;           // page file names by page id
    std::map<char32_t, BitmapGlyph> glyphs;   // by code point
};

} // namespace qv::test
