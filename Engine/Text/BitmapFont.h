#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Resources/Texture.h"
#include "Engine/Text/TextAlignment.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

class LineBreaker;

// A bitmap font: the glyph table of a text `.fnt` file (lines "info", "common", "page",
// "chars", "char", "kerning") and its page textures. Shared by reference count between the
// font library, which caches fonts by name, and the labels that use it. Main thread only.
class BitmapFont : public Ref {
public:
    // One glyph as the file describes it, in page pixels.
    struct Glyph {
        Rect source; // on its page, origin top left
        float xOffset = 0;
        float yOffset = 0; // from the top of the line down to the glyph's top
        float xAdvance = 0;
        int page = 0;
    };

    // One glyph of a laid-out text. `destination` is in points in the text's own space
    // (origin at the bottom left of the text block, y up); `source` is in points on `page`
    // (origin top left), ready for Texture::texCoordsOf.
    struct PlacedGlyph {
        Rect destination;
        Rect source;
        Texture* page = nullptr;
    };

    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        Size size; // points: widest line by number of lines times the line height
    };

    // Reads the text of a `.fnt` file. Null with the reason in `error` when it is malformed.
    static RefPtr<BitmapFont> parse(std::string_view text, std::string* error = nullptr);

    // Page file names in page order, as written in the file (relative to the `.fnt` file).
    const std::vector<std::string>& getPageFiles() const { return mPageFiles; }
    void setPageTexture(int page, RefPtr<Texture> texture);

    int getLineHeight() const { return mLineHeight; } // page pixels
    int getBase() const { return mBase; }             // page pixels, line top to baseline
    const Glyph* findGlyph(char32_t codePoint) const;
    const std::map<char32_t, Glyph>& getGlyphs() const { return mGlyphs; } // by code point
    int getKerning(char32_t first, char32_t second) const;

    // Places `utf8` line by line ('\n' starts a new line). Characters the font lacks take no
    // space. Sizes are page pixels divided by the pages' content scale.
    Layout layout(std::string_view utf8, TextAlignment alignment = TextAlignment::Left) const;
    // The same, with the lines also broken where `breaker` finds a place so that none is wider
    // than `maxWidth` points (when it can be done; with `maxWidth` <= 0 only at '\n').
    Layout layout(std::string_view utf8, TextAlignment alignment, float maxWidth, LineBreaker& breaker) const;

private:
    BitmapFont() = default;

    float pointsPerPixel() const;

    int mLineHeight = 0;
    int mBase = 0;
    std::vector<std::string> mPageFiles;
    std::vector<RefPtr<Texture>> mPages;
    std::map<char32_t, Glyph> mGlyphs;
    std::map<std::pair<char32_t, char32_t>, int> mKernings;
};

} // namespace gfx
