#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Resources/Texture.h"
#include "Engine/Text/BitmapFont.h"
#include "Engine/Text/FontTable.h"
#include "Engine/Text/LineBreaker.h"
#include "Engine/Text/TextAlignment.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace gfx {

class FileUtils;
class TextureCache;

// Text drawn as TrueType: a texture of white glyphs on transparent (labels colour it through
// their vertex colour) and its size in points. No texture for an empty text.
struct RenderedText {
    RefPtr<Texture> texture;
    Size size;
};

// The fonts labels use: bitmap fonts cached by file name, and TrueType text rasterised on
// demand with the font the font table names for the current language. Works without a display.
// Owned by the engine's services; main thread only.
class FontLibrary {
public:
    // `fileUtils` and `textures` must outlive the library.
    FontLibrary(const FileUtils& fileUtils, TextureCache& textures);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // Reads the font table from a packaged file (resolved through the search paths). False,
    // with a log line, when it is missing or malformed; the previous table stays.
    bool loadFontTable(const std::string& file);
    void setFontTable(FontTable table) { mFontTable = std::move(table); }
    const FontTable& getFontTable() const { return mFontTable; }
    // The language whose entries of the font table apply ("eng", "kor", "jpn").
    void setLanguage(std::string language) { mLanguage = std::move(language); }
    const std::string& getLanguage() const { return mLanguage; }
    // The line breaking of the current language, for text laid out in any font.
    LineBreaker& getLineBreaker();

    // The bitmap font of a `.fnt` file (resolved through the search paths) with its pages
    // loaded into the texture cache. Null, with a log line, when the file or a page fails.
    BitmapFont* getBitmapFont(const std::string& file);

    // The TrueType file `fontName` stands for in the current language: the table's entry, or the
    // name itself when it names a ".ttf", ".ttc" or ".otf" file; "" when the table has none. The
    // file is resolved through the search paths when text is drawn.
    std::string trueTypeFileFor(const std::string& fontName) const;

    // `text` in the font the table maps `fontName` to (or `fontName` itself when it names a
    // ".ttf" file), `fontSize` points high, lines broken at '\n' and, when `wrapWidth` > 0, where
    // the language's line breaking finds a place so that no line is wider than that many points
    // (see breakText). Rasterised at the texture cache's content scale, so it is sharp on
    // double-size frames. An unknown font gives an empty result and a log line.
    RenderedText renderText(const std::string& fontName, float fontSize, std::string_view text,
                            TextAlignment alignment = TextAlignment::Left, float wrapWidth = 0);
    // The lines renderText draws for the same arguments; none for an unknown font.
    std::vector<std::string> breakText(const std::string& fontName, float fontSize, std::string_view text,
                                       float wrapWidth);

private:
    struct TtfFontCloser {
        void operator()(TTF_Font* font) const;
    };
    using TtfFontPtr = std::unique_ptr<TTF_Font, TtfFontCloser>;

    TTF_Font* openTrueType(const std::string& fontName, int pixelSize);
    TTF_Font* openTrueTypeAtContentScale(const std::string& fontName, float fontSize);
    // `text` broken into lines of `font` no wider than `wrapPixels` (0: only at '\n').
    std::vector<std::string> breakTrueType(TTF_Font* font, std::string_view text, float wrapPixels);

    const FileUtils& mFileUtils;
    TextureCache& mTextures;
    FontTable mFontTable;
    std::string mLanguage = "eng";
    std::map<std::string, RefPtr<BitmapFont>> mBitmapFonts;
    std::map<std::pair<std::string, int>, TtfFontPtr> mTrueTypeFonts; // by file and pixel size
    std::map<std::string, std::unique_ptr<LineBreaker>> mLineBreakers; // by language
};

} // namespace gfx
