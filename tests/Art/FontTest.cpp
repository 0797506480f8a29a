// The packaged fonts, read by the engine's own readers: each language's bitmap font is the one
// the game's search paths find, loads with its page, lays out in the same points at both
// resolutions and has a glyph for every character the language's data files use; the font table
// maps every font name to a packaged TrueType file that covers the language's script.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>

#include "Engine/Resources/FileUtils.h"
#include "Engine/Resources/TextureCache.h"
#include "Engine/Text/BitmapFont.h"
#include "Engine/Text/FontLibrary.h"
#include "Engine/Text/FontTable.h"
#include "ResourceTree.h"

namespace fs = std::filesystem;
using qv::test::ResourceTree;

namespace {

// The engine's file look-up and font loading over the packaged tree, set up as the game sets it
// for one language and resolution: search paths resolution folder, language + resolution folder,
// sound; textures at the resolution's content scale.
struct GameFonts {
    GameFonts(const fs::path& root, const std::string& lang, const std::string& res)
        : files(root.string(), ::testing::TempDir() + "asset_tests_save"), textures(files), fonts(files, textures)
    {
        files.setSearchPaths({res, lang + "/" + res, "sound"});
        textures.setContentScale(res == "ipad" ? 2.0f : 1.0f);
        path = files.fullPathForFilename("font.fnt");
        font = fonts.getBitmapFont("font.fnt");
        if (font == nullptr) {
            ADD_FAILURE() << "the engine cannot load font.fnt for " << lang << "/" << res
                          << (path.empty() ? " (not in the search paths)" : " from " + path);
        }
    }

    gfx::FileUtils files;
    gfx::TextureCache textures;
    gfx::FontLibrary fonts;
    std::string path;                  // where the search paths found font.fnt
    gfx::BitmapFont* font = nullptr;   // owned by `fonts`
};

class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    }
    static void TearDownTestSuite()
    {
        TTF_Quit();
        IMG_Quit();
    }

    ResourceTree tree{QV_RESOURCES_DIR};
};

TEST_F(FontTest, BitmapFontIsTheLanguagesOwnAndEveryGlyphLiesOnItsPage)
{
    for (const char* lang : ResourceTree::kLanguages) {
        for (const char* res : ResourceTree::kResolutions) {
            const GameFonts game(tree.root(), lang, res);
            ASSERT_NE(game.font, nullptr);
            EXPECT_EQ(fs::path(game.path).parent_path(), tree.root() / lang / res)
                << "a shared font.fnt would hide the language's own";
            ASSERT_EQ(game.font->getPageFiles().size(), 1u) << lang << "/" << res;
            const fs::path page = fs::path(game.path).parent_path() / game.font->getPageFiles()[0];
            std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(page.string().c_str()), SDL_FreeSurface);
            ASSERT_TRUE(picture) << page.string() << ": " << IMG_GetError();
            EXPECT_GT(game.font->getLineHeight(), 0);
            EXPECT_LE(game.font->getBase(), game.font->getLineHeight());
            for (const auto& [code, g] : game.font->getGlyphs()) {
                const gfx::Rect& r = g.source;
                EXPECT_TRUE(r.origin.x >= 0 && r.origin.y >= 0 && r.origin.x + r.size.width <= picture->w &&
                            r.origin.y + r.size.height <= picture->h)
                    << lang << "/" << res << ": U+" << std::hex << static_cast<unsigned>(code) << " lies off its page";
                EXPECT_GT(g.xAdvance, 0) << "U+" << std::hex << static_cast<unsigned>(code);
            }
        }
    }
}

TEST_F(FontTest, IpadFontIsTwiceIphonehdAndLaysOutInTheSamePoints)
{
    for (const char* lang : ResourceTree::kLanguages) {
        const GameFonts small(tree.root(), lang, "iphonehd");
        const GameFonts large(tree.root(), lang, "ipad");
        ASSERT_TRUE(small.font && large.font) << lang;
        EXPECT_NEAR(large.font->getLineHeight(), small.font->getLineHeight() * 2, 1) << lang;
        EXPECT_EQ(large.font->getGlyphs().size(), small.font->getGlyphs().size()) << lang;
        const gfx::Size one = small.font->layout("Score 12345\nGold").size;
        const gfx::Size two = large.font->layout("Score 12345\nGold").size;
        EXPECT_NEAR(one.width, two.width, 2) << lang << ": glyph metrics are divided by the content scale";
        EXPECT_NEAR(one.height, two.height, 1) << lang;
    }
}

TEST_F(FontTest, BitmapFontHasEveryCharacterTheGameDraws)
{
    for (const char* lang : ResourceTree::kLanguages) {
        for (const char* res : ResourceTree::kResolutions) {
            const GameFonts game(tree.root(), lang, res);
            ASSERT_NE(game.font, nullptr);
            for (char32_t c = 0x20; c < 0x7F; ++c) {
                EXPECT_NE(game.font->findGlyph(c), nullptr) << lang << " font lacks '" << static_cast<char>(c) << "'";
            }
            for (const fs::path& file : tree.dataFiles(lang)) {
                for (char32_t c : qv::test::decodeUtf8(ResourceTree::readFile(tree.root() / file))) {
                    if (c > 0x7E && c != 0xFEFF && game.font->findGlyph(c) == nullptr) {
                        ADD_FAILURE() << file.string() << " uses U+" << std::hex << static_cast<unsigned>(c)
                                      << ", which the " << lang << "/" << res << " font lacks";
                    }
                }
            }
        }
    }
}

TEST_F(FontTest, FontTableMapsArialAndEveryOtherNameToAFontOfTheLanguage)
{
    std::string error;
    const std::optional<gfx::FontTable> table =
        gfx::FontTable::parse(ResourceTree::readFile(tree.root() / "fonts" / "fonttable.txt"), &error);
    ASSERT_TRUE(table) << error;
    // A character each language's labels must be able to draw, beside the Latin ones.
    const std::map<std::string, std::vector<Uint32>> script = {
        {"eng", {'A', 'z', '7'}}, {"kor", {'A', '7', 0xAC00, 0xD55C}}, {"jpn", {'A', '7', 0x3042, 0x30A2, 0x6226}}};
    // "Arial" is the message boxes' font; a name the table does not list takes the wildcard.
    std::set<std::string> names = {"Arial", "UnlistedFontName"};
    for (const gfx::FontTable::Entry& entry : table->getEntries()) {
        names.insert(entry.name);
    }
    for (const char* lang : ResourceTree::kLanguages) {
        for (const std::string& name : names) {
            const std::string file = table->lookup(name, lang);
            ASSERT_FALSE(file.empty()) << lang << " has no font for " << name;
            const fs::path path = tree.root() / file;
            std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(TTF_OpenFont(path.string().c_str(), 12), TTF_CloseFont);
            ASSERT_TRUE(font) << lang << "/" << name << " -> " << path.string() << ": " << TTF_GetError();
            for (Uint32 c : script.at(lang)) {
                EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), c))
                    << lang << "/" << name << " -> " << file << " cannot draw U+" << std::hex << c;
            }
        }
    }
}

} // namespace
