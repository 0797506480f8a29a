/*
 * Serves text drawing in two ways. A bitmap font is parsed once, given its page textures and kept
 * under the name it was asked for. TrueType text runs through a chain: the font name and current
 * language give a file, the file and pixel size give a cached SDL_ttf font, the language's line
 * breaker splits the text against that font's own measurements, and SDL_ttf draws the joined lines
 * into an image that becomes a texture. The language and font table are read on every call, so a
 * change to either affects the next text drawn, not textures already returned.
 */
#include "Engine/Text/FontLibrary.h"

#include "Engine/Resources/FileUtils.h"
#include "Engine/Resources/Image.h"
#include "Engine/Resources/TextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

namespace gfx {

namespace {

// Ignores case, so "Title.TTF" counts as a file name too.
bool namesFontFile(const std::string& name)
{
    const auto endsWith = [&](const char* suffix) {
        const std::size_t n = SDL_strlen(suffix);
        // The length test has to come first: for a name shorter than the suffix the subtraction
        // would wrap around.
        return name.size() >= n && SDL_strcasecmp(name.c_str() + name.size() - n, suffix) == 0;
    };
    return endsWith(".ttf") || endsWith(".ttc") || endsWith(".otf");
}

int toTtfAlign(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlignment::Left:
        break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

void FontLibrary::TtfFontCloser::operator()(TTF_Font* font) const
{
    TTF_CloseFont(font);
}

FontLibrary::FontLibrary(const FileUtils& fileUtils, TextureCache& textures) : mFileUtils(fileUtils), mTextures(textures)
{
    // A failure is only logged and the object is still built; bitmap fonts do not depend on
    // SDL_ttf.
    if (TTF_Init() != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "fonts: cannot start TrueType: %s", SDL_GetError());
    }
}

FontLibrary::~FontLibrary()
{
    // The fonts must be closed while SDL_ttf is still running. Left to the member's own
    // destruction, they would be closed after TTF_Quit.
    mTrueTypeFonts.clear();
    TTF_Quit();
}

bool FontLibrary::loadFontTable(const std::string& file)
{
    const std::optional<std::string> text = mFileUtils.getStringFromFile(file);
    if (!text) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "fonts: no font table %s", file.c_str());
        return false;
    }
    std::string error;
    std::optional<FontTable> table = FontTable::parse(*text, &error);
    if (!table) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "fonts: %s: %s", file.c_str(), error.c_str());
        return false;
    }
    // The open TrueType fonts can stay cached, because they are keyed by file and not by the name
    // the table maps.
    mFontTable = std::move(*table);
    return true;
}

// The returned pointer is borrowed from the cache, which holds a reference. Failures are not
// remembered, so the next call for the same name tries the file again.
BitmapFont* FontLibrary::getBitmapFont(const std::string& file)
{
    if (const auto it = mBitmapFonts.find(file); it != mBitmapFonts.end()) {
        return it->second.get();
    }
    const std::string path = mFileUtils.fullPathForFilename(file);
    const std::optional<std::string> text = path.empty() ? std::nullopt : mFileUtils.getStringFromFile(path);
    if (!text) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "fonts: no bitmap font %s", file.c_str());
        return nullptr;
    }
    std::string error;
    RefPtr<BitmapFont> font = BitmapFont::parse(*text, &error);
    if (!font) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "fonts: %s: %s", file.c_str(), error.c_str());
        return nullptr;
    }
    // Page files are named relative to the font file.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    const std::vector<std::string>& pages = font->getPageFiles();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // For the path "fonts/a.fnt" the folder is "fonts/". Without a slash, npos + 1 wraps to 0
        // and the folder is empty.
        Texture* texture = mTextures.addImage(folder + pages[page]);
        if (texture == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "fonts: %s: page %s cannot be loaded", file.c_str(),
                         pages[page].c_str());
            // The font enters the cache only after this loop, so one with a missing page is never
            // handed out.
            return nullptr;
        }
        font->setPageTexture(int(page), RefPtr<Texture>(texture));
    }
    // Taken before the move below, which leaves `font` empty.
    BitmapFont* result = font.get();
    mBitmapFonts.emplace(file, std::move(font));
    return result;
}

std::string FontLibrary::trueTypeFileFor(const std::string& fontName) const
{
    // A name that is itself a file bypasses the table, and with it the language.
    return namesFontFile(fontName) ? fontName : mFontTable.lookup(fontName, mLanguage);
}

TTF_Font* FontLibrary::openTrueType(const std::string& fontName, int pixelSize)
{
    const std::string file = trueTypeFileFor(fontName);
    if (file.empty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "fonts: the font table has no font for %s in %s", fontName.c_str(),
                     mLanguage.c_str());
        return nullptr;
    }
    // Two names that map to the same file at the same size share one open font.
    const auto key = std::pair(file, pixelSize);
    if (const auto it = mTrueTypeFonts.find(key); it != mTrueTypeFonts.end()) {
        return it->second.get();
    }
    const std::string path = mFileUtils.fullPathForFilename(file);
    TtfFontPtr font(path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize));
    if (font == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "fonts: cannot open %s for %s: %s", file.c_str(), fontName.c_str(),
                     path.empty() ? "not in the search paths" : SDL_GetError());
        return nullptr;
    }
    TTF_Font* result = font.get();
    mTrueTypeFonts.emplace(key, std::move(font));
    return result;
}

LineBreaker& FontLibrary::getLineBreaker()
{
    // The first use of a language creates an empty slot, filled just below. Slots are never
    // erased, so a returned breaker stays valid after the language changes.
    std::unique_ptr<LineBreaker>& breaker = mLineBreakers[mLanguage];
    if (breaker == nullptr) {
        breaker = std::make_unique<LineBreaker>(mLanguage);
    }
    return *breaker;
}

TTF_Font* FontLibrary::openTrueTypeAtContentScale(const std::string& fontName, float fontSize)
{
    // Size 12.4 at scale 2 is 24.8 and opens at 25 pixels; anything that rounds to 0 or less opens
    // at 1.
    return openTrueType(fontName, std::max(1, int(std::lround(fontSize * mTextures.getContentScale()))));
}

std::vector<std::string> FontLibrary::breakTrueType(TTF_Font* font, std::string_view text, float wrapPixels)
{
    return getLineBreaker().breakLines(text, wrapPixels, [font](std::string_view piece) {
        int width = 0;
        // SDL_ttf needs a terminated string, while `piece` is a view into the middle of the text.
        // A piece that cannot be measured counts as 0 wide and so fits.
        const std::string terminated(piece);
        return TTF_SizeUTF8(font, terminated.c_str(), &width, nullptr) == 0 ? float(width) : 0.0f;
    });
}

std::vector<std::string> FontLibrary::breakText(const std::string& fontName, float fontSize, std::string_view text,
                                                float wrapWidth)
{
    TTF_Font* font = openTrueTypeAtContentScale(fontName, fontSize);
    if (font == nullptr) {
        return {};
    }
    // The font is measured in pixels, so the limit must be too: 100 points at scale 2 become 200.
    // A negative width becomes 0, which means no limit.
    return breakTrueType(font, text, std::max(0.0f, wrapWidth) * mTextures.getContentScale());
}

RenderedText FontLibrary::renderText(const std::string& fontName, float fontSize, std::string_view text,
                                     TextAlignment alignment, float wrapWidth)
{
    // Returns before the font is looked up, so an empty text logs nothing even when the font is
    // unknown.
    if (text.empty()) {
        return {};
    }
    TTF_Font* font = openTrueTypeAtContentScale(fontName, fontSize);
    if (font == nullptr) {
        return {};
    }
    const float scale = mTextures.getContentScale();
    // The lines are broken here, by the language's rules; SDL_ttf only draws them, breaking at
    // '\n' alone (a wrap length of 0).
    const std::vector<std::string> lines = breakTrueType(font, text, std::max(0.0f, wrapWidth) * scale);
    const std::string broken = LineBreaker::join(lines);
    // The alignment is stored in the font, which is cached and shared between calls, so it has to
    // be set before each drawing.
    TTF_SetFontWrappedAlign(font, toTtfAlign(alignment));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, broken.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (surface == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "fonts: cannot draw text in %s: %s", fontName.c_str(),
                     SDL_GetError());
        return {};
    }
    std::unique_ptr<Image> image = Image::fromSurface(surface);
    if (image == nullptr) {
        return {};
    }
    RenderedText result;
    // The texture gets the scale the text was rasterised at, so that its content size is in points
    // again.
    result.texture = Texture::create(std::move(image), scale);
    result.size = result.texture->getContentSize();
    return result;
}

} // namespace gfx
