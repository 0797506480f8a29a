// The packaged fonts: each language's bitmap font parses, fits its page and has a glyph for
// every character the language's data files use; the font table maps every font name to a
// packaged TrueType file that covers the language's script.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>
#include <sstream>

#include "BitmapFontFile.h"
#include "ResourceTree.h"

namespace fs = std::filesystem;
using qv::test::BitmapFontFile;
using qv::test::ResourceTree;

namespace {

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

    BitmapFontFile bitmapFont(const std::string& lang, const std::string& res) const
    {
        auto file = tree.resolve("font.fnt", lang, res);
        if (!file) {
            ADD_FAILURE() << "font.fnt is not found for " << lang << "/" << res;
            return {};
        }
        EXPECT_EQ(file->parent_path(), tree.root() / lang / res) << "a shared font.fnt would hide the language's own";
        return BitmapFontFile::parse(ResourceTree::readFile(*file));
    }

    // Font name -> file for one language, from the font table's "<lang>/<name> = <file>" lines.
    std::map<std::string, std::string> fontTable(const std::string& lang) const
    {
        std::map<std::string, std::string> table;
        std::istringstream lines(ResourceTree::readFile(tree.root() / "fonts" / "fonts.txt"));
        std::string line;
        while (std::getline(lines, line)) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            const auto eq = line.find('=');
            const auto slash = line.find('/');
            if (eq == std::string::npos || slash == std::string::npos || slash > eq) {
                ADD_FAILURE() << "malformed font table line: " << line;
                continue;
            }
            auto trim = [](std::string s) {
                s.erase(0, s.find_first_not_of(' '));
                s.erase(s.find_last_not_of(' ') + 1);
                return s;
            };
            if (trim(line.substr(0, slash)) == lang) {
                table[trim(line.substr(slash + 1, eq - slash - 1))] = trim(line.substr(eq + 1));
            }
        }
        return table;
    }

    ResourceTree tree{QV_RESOURCES_DIR};
};

TEST_F(FontTest, BitmapFontParsesAndEveryGlyphLiesOnItsPage)
{
    for (const char* lang : ResourceTree::kLanguages) {
        for (const char* res : ResourceTree::kResolutions) {
            const BitmapFontFile font = bitmapFont(lang, res);
            ASSERT_EQ(font.pages.size(), 1u) << lang << "/" << res;
            const fs::path page = tree.root() / lang / res / font.pages[0];
            std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(page.string().c_str()), SDL_FreeSurface);
            ASSERT_TRUE(picture) << page.string() << ": " << IMG_GetError();
            EXPECT_EQ(picture->w, font.scaleW);
            EXPECT_EQ(picture->h, font.scaleH);
            EXPECT_GT(font.lineHeight, 0);
            EXPECT_LE(font.base, font.lineHeight);
            for (const auto& [code, g] : font.glyphs) {
                EXPECT_GE(g.x, 0) << "U+" << std::hex << static_cast<unsigned>(code);
                EXPECT_GE(g.y, 0) << "U+" << std::hex << static_cast<unsigned>(code);
                EXPECT_LE(g.x + g.width, font.scaleW) << "U+" << std::hex << static_cast<unsigned>(code);
                EXPECT_LE(g.y + g.height, font.scaleH) << "U+" << std::hex << static_cast<unsigned>(code);
                EXPECT_GT(g.xadvance, 0) << "U+" << std::hex << static_cast<unsigned>(code);
            }
        }
    }
}

TEST_F(FontTest, IpadFontIsTwiceTheSizeOfIphonehd)
{
    for (const char* lang : ResourceTree::kLanguages) {
        const BitmapFontFile small = bitmapFont(lang, "iphonehd");
        const BitmapFontFile large = bitmapFont(lang, "ipad");
        EXPECT_NEAR(large.lineHeight, small.lineHeight * 2, 1) << lang;
        EXPECT_EQ(large.glyphs.size(), small.glyphs.size()) << lang;
    }
}

TEST_F(FontTest, BitmapFontHasEveryCharacterTheGameDraws)
{
    for (const char* lang : ResourceTree::kLanguages) {
        for (const char* res : ResourceTree::kResolutions) {
            const BitmapFontFile font = bitmapFont(lang, res);
            for (char32_t c = 0x20; c < 0x7F; ++c) {
                EXPECT_TRUE(font.glyphs.count(c)) << lang << " font lacks '" << static_cast<char>(c) << "'";
            }
            for (const fs::path& file : tree.dataFiles(lang)) {
                for (char32_t c : qv::test::decodeUtf8(ResourceTree::readFile(tree.root() / file))) {
                    if (c > 0x7E && c != 0xFEFF && !font.glyphs.count(c)) {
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
    // A character each language's labels must be able to draw, beside the Latin ones.
    const std::map<std::string, std::vector<Uint32>> script = {
        {"eng", {'A', 'z', '7'}}, {"kor", {'A', '7', 0xAC00, 0xD55C}}, {"jpn", {'A', '7', 0x3042, 0x30A2, 0x6226}}};
    for (const char* lang : ResourceTree::kLanguages) {
        const auto table = fontTable(lang);
        ASSERT_TRUE(table.count("Arial")) << lang << " has no Arial";
        ASSERT_TRUE(table.count("*")) << lang << " has no font for other names";
        for (const auto& [name, file] : table) {
            const fs::path path = tree.root() / "fonts" / file;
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
