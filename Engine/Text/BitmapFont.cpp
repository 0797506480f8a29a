/*
 * Turns the text form of a bitmap font into tables of glyphs, kerning pairs and page files, and
 * places UTF-8 text with them. `parse` checks that each glyph's page is named, which lets `layout`
 * index the pages directly; `setPageTexture` then supplies the textures, and the first one's
 * content scale sets the size of the result. Layout runs in page pixels with y down, then aligns
 * the lines, flips them to y up and scales to points. The wrapping overload measures and places
 * through the plain one.
 */
#include "Engine/Text/BitmapFont.h"

#include "Engine/Text/LineBreaker.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace gfx {

namespace {

// One line of a `.fnt` file: its tag and its key=value pairs (values unquoted).
struct FntLine {
    std::string tag;
    // A repeated key keeps its last value, and a key without '=' maps to an empty string.
    std::map<std::string, std::string> values;

    bool has(const std::string& key) const { return values.count(key) != 0; }
};

// Splits without ever failing: `page id=0 file="a b.png"` gives the tag "page", id "0" and file "a
// b.png". Missing or malformed values are left for `parse` to report.
FntLine splitLine(std::string_view line)
{
    FntLine result;
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
    };
    skipSpaces();
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        result.tag += line[i++];
    }
    // Spaces are skipped before the bounds test, so trailing blanks or a carriage return do not
    // produce an empty key.
    while (skipSpaces(), i < line.size()) {
        std::string key;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') {
            key += line[i++];
        }
        std::string value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                const std::size_t end = line.find('"', i + 1);
                // A quoted value may contain spaces; without a closing quote it runs to the end of
                // the line.
                value = line.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
                i = end == std::string_view::npos ? line.size() : end + 1;
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                    value += line[i++];
                }
            }
        }
        result.values[key] = value;
    }
    return result;
}

// Reads the next code point of `text` from `i`; malformed bytes are skipped one at a time.
bool nextCodePoint(std::string_view text, std::size_t& i, char32_t& codePoint)
{
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. For C3 A9 that is 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            value = value << 6 | (next & 0x3F);
        }
        if (!valid) {
            // Only the lead is dropped, so in C3 41 the 'A' after the broken lead is still read.
            ++i;
            continue;
        }
        i += length;
        codePoint = value;
        return true;
    }
    return false;
}

} // namespace

// Fills a font in place and returns it only if no problem was recorded; the first problem ends the
// reading, and the half-filled font is released.
RefPtr<BitmapFont> BitmapFont::parse(std::string_view text, std::string* error)
{
    RefPtr<BitmapFont> font = RefPtr<BitmapFont>::adopt(new BitmapFont());
    bool sawCommon = false;
    std::istringstream lines{std::string(text)};
    std::string lineText;
    int number = 0;
    std::string problem;

    // Reads `key` of `line` as an integer into `out`; records a problem when it is missing or
    // not a number.
    const auto readInt = [&](const FntLine& line, const char* key, auto& out) {
        const auto it = line.values.find(key);
        int value = 0;
        const char* begin = it != line.values.end() ? it->second.data() : nullptr;
        const char* end = begin != nullptr ? begin + it->second.size() : nullptr;
        // Stopping short of `end` rejects values such as "12px". An empty value needs its own
        // test, since there the parse stops exactly at `end`.
        if (begin == nullptr || std::from_chars(begin, end, value).ptr != end || begin == end) {
            if (problem.empty()) {
                problem = "line " + std::to_string(number) + ": " + line.tag + " needs a number " + key;
            }
            return;
        }
        out = static_cast<std::remove_reference_t<decltype(out)>>(value);
    };

    while (std::getline(lines, lineText) && problem.empty()) {
        ++number;
        const FntLine line = splitLine(lineText);
        if (line.tag == "common") {
            readInt(line, "lineHeight", font->mLineHeight);
            readInt(line, "base", font->mBase);
            sawCommon = true;
        } else if (line.tag == "page") {
            int id = 0;
            readInt(line, "id", id);
            if (!line.has("file") || id < 0 || id > 255) {
                problem = "line " + std::to_string(number) + ": page needs an id 0-255 and a file";
                break;
            }
            // Pages may come in any order; an id skipped over leaves an empty file name, which the
            // check after the loop treats as a page not named.
            if (font->mPageFiles.size() <= std::size_t(id)) {
                font->mPageFiles.resize(id + 1);
            }
            font->mPageFiles[id] = line.values.at("file");
        } else if (line.tag == "char") {
            int id = 0;
            Glyph glyph;
            readInt(line, "id", id);
            readInt(line, "x", glyph.source.origin.x);
            readInt(line, "y", glyph.source.origin.y);
            readInt(line, "width", glyph.source.size.width);
            readInt(line, "height", glyph.source.size.height);
            readInt(line, "xoffset", glyph.xOffset);
            readInt(line, "yoffset", glyph.yOffset);
            readInt(line, "xadvance", glyph.xAdvance);
            if (line.has("page")) {
                readInt(line, "page", glyph.page);
            }
            font->mGlyphs[char32_t(id)] = glyph;
        } else if (line.tag == "kerning") {
            int first = 0, second = 0, amount = 0;
            readInt(line, "first", first);
            readInt(line, "second", second);
            readInt(line, "amount", amount);
            // The pair is ordered: an amount for "AV" says nothing about "VA".
            font->mKernings[{char32_t(first), char32_t(second)}] = amount;
        }
        // "info" and "chars" carry nothing the layout needs; other tags are not ours to judge.
    }

    if (problem.empty() && !sawCommon) {
        problem = "no common line";
    }
    if (problem.empty() && font->mPageFiles.empty()) {
        problem = "no page line";
    }
    // Checked once all lines are read, because a char line may come before the page line it refers
    // to.
    for (const auto& [id, glyph] : font->mGlyphs) {
        if (problem.empty() && (glyph.page < 0 || std::size_t(glyph.page) >= font->mPageFiles.size() ||
                                font->mPageFiles[glyph.page].empty())) {
            problem = "character " + std::to_string(id) + " is on page " + std::to_string(glyph.page) +
                      ", which the file does not name";
        }
    }
    if (!problem.empty()) {
        if (error != nullptr) {
            *error = "bitmap font " + problem;
        }
        return nullptr;
    }
    // Same count as the page files, so the glyph pages checked above are valid indexes here too.
    font->mPages.resize(font->mPageFiles.size());
    return font;
}

void BitmapFont::setPageTexture(int page, RefPtr<Texture> texture)
{
    // An index the font has no page for is ignored.
    if (page >= 0 && std::size_t(page) < mPages.size()) {
        mPages[page] = std::move(texture);
    }
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t codePoint) const
{
    const auto it = mGlyphs.find(codePoint);
    return it != mGlyphs.end() ? &it->second : nullptr;
}

int BitmapFont::getKerning(char32_t first, char32_t second) const
{
    const auto it = mKernings.find({first, second});
    return it != mKernings.end() ? it->second : 0;
}

// The first page's scale stands for all pages: a content scale of 2 gives 0.5. Until that page has
// a texture the factor is 1, so layouts come out in page pixels.
float BitmapFont::pointsPerPixel() const
{
    return !mPages.empty() && mPages.front() ? 1.0f / mPages.front()->getContentScale() : 1.0f;
}

BitmapFont::Layout BitmapFont::layout(std::string_view utf8, TextAlignment alignment) const
{
    Layout result;
    // Empty text has no line at all, whereas "\n" alone makes two lines and has their height.
    if (utf8.empty()) {
        return result;
    }

    // First pass in page pixels, y down from the top of the block; lines are aligned after.
    struct Line {
        std::size_t firstGlyph;
        float width;
    };
    std::vector<Line> lines{{0, 0}};
    float pen = 0;
    char32_t previous = 0;
    std::size_t i = 0;
    char32_t codePoint = 0;
    while (nextCodePoint(utf8, i, codePoint)) {
        if (codePoint == '\n') {
            // Records the index of the line's first glyph; an empty line shares it with the line
            // after.
            lines.push_back({result.glyphs.size(), 0});
            pen = 0;
            previous = 0;
            continue;
        }
        const Glyph* glyph = findGlyph(codePoint);
        // A character the font lacks takes no width, and no kerning is applied across it.
        if (glyph == nullptr) {
            previous = 0;
            continue;
        }
        // Kerning moves the pen before the glyph is placed; 0 in `previous` stands for no
        // neighbour at a line's start.
        pen += float(getKerning(previous, codePoint));
        previous = codePoint;
        // On the third line, with a line height of 20 and an offset of 4, the top is 2 * 20 + 4 =
        // 44.
        const float top = float(lines.size() - 1) * float(mLineHeight) + glyph->yOffset;
        // A glyph without area, as a space often is, only advances the pen.
        if (glyph->source.size.width > 0 && glyph->source.size.height > 0) {
            result.glyphs.push_back(PlacedGlyph{Rect(Point(pen + glyph->xOffset, top), glyph->source.size),
                                                glyph->source, mPages[glyph->page].get()});
            // The width covers both the glyph's right edge and the pen after it, whichever reaches
            // further; taking the maximum keeps a negative advance from shrinking it.
            lines.back().width = std::max(lines.back().width, pen + glyph->xOffset + glyph->source.size.width);
        }
        pen += glyph->xAdvance;
        lines.back().width = std::max(lines.back().width, pen);
    }

    float widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    const float height = float(lines.size()) * float(mLineHeight);
    const float share = alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1;
    const float scale = pointsPerPixel();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::size_t end = l + 1 < lines.size() ? lines[l + 1].firstGlyph : result.glyphs.size();
        // In a block 100 wide, a line of 60 moves right by 20 when centred and by 40 when
        // right-aligned.
        const float shift = (widest - lines[l].width) * share;
        for (std::size_t g = lines[l].firstGlyph; g < end; ++g) {
            // With a block height of 40, a glyph 10 high whose top is at 4 gets its bottom at 40 -
            // 4 - 10 = 26, or 13 at a scale of 0.5.
            Rect& d = result.glyphs[g].destination;
            // Flip to y up, with the block's bottom at 0.
            d = Rect((d.origin.x + shift) * scale, (height - d.origin.y - d.size.height) * scale, d.size.width * scale,
                     d.size.height * scale);
            Rect& s = result.glyphs[g].source;
            // Rectangles on a texture are in points too, so the source is scaled like the
            // destination.
            s = Rect(s.origin * scale, s.size * scale);
        }
    }
    result.size = Size(widest * scale, height * scale);
    return result;
}

BitmapFont::Layout BitmapFont::layout(std::string_view utf8, TextAlignment alignment, float maxWidth,
                                      LineBreaker& breaker) const
{
    // Pieces are measured by the code that later places them, kerning included, so `maxWidth` is
    // in the same units as the layout's size. Alignment does not affect a width and is left at its
    // default.
    const std::vector<std::string> lines =
        breaker.breakLines(utf8, maxWidth, [this](std::string_view piece) { return layout(piece).size.width; });
    return layout(LineBreaker::join(lines), alignment);
}

} // namespace gfx
