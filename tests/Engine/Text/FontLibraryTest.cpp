/*
 * Checks font loading and text rendering against real files in a fresh temporary folder: a bitmap
 * font with its page image, a font table, and TrueType glyphs from a font installed on the system.
 * Bitmap fonts are found through the search path and laid out glyph by glyph, while TrueType text
 * is rendered to a texture whose pixels and size are inspected. Sizes are in points, so a test
 * that depends on the pixel ratio sets the content scale on the shared texture cache before it
 * asks the library for anything at that scale.
 */
#include "Engine/Text/FontLibrary.h"

#include "Engine/Resources/FileUtils.h"
#include "Engine/Resources/Image.h"
#include "Engine/Resources/TextureCache.h"
#include "SampleFont.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gfx {
namespace {

// A free TrueType font from the Debian package fonts-dejavu-core.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.write("ipad/sample.fnt", test::kSampleFnt);
        ASSERT_TRUE(Image::filled(64, 64, 0xFFFFFFFF)->savePng(root.path("ipad/sample.png")));
        files.setSearchPaths({"ipad"});
        // A row holds a font name, a language or * for any other, and a file. The Korean row names
        // a file that is never written, which lets a test tell that row from the wildcard one.
        root.write("fonts/fonttable.txt", std::string("Arial * ") + kDejaVu + "\nArial kor fonts/missing.ttf\n");
        ASSERT_TRUE(fonts.loadFontTable("fonts/fonttable.txt"));
    }

    // Declaration order matters: the later members are built from the earlier ones, and
    // destruction runs in reverse, so the library goes first and the folder last.
    test::TempFolder root;
    FileUtils files{root.path(), root.path("save")};
    TextureCache textures{files};
    FontLibrary fonts{files, textures};
};

TEST_F(FontLibraryTest, BitmapFontComesWithItsPagesInPointsOfTheContentScale)
{
    textures.setContentScale(2);
    BitmapFont* font = fonts.getBitmapFont("sample.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(fonts.getBitmapFont("sample.fnt"), font) << "cached by name";

    const BitmapFont::Layout layout = font->layout("AB");
    // A advances 12, the A-B kerning takes back 2 and B advances 10, so the line is 20 pixels
    // wide; its height is the font's lineHeight of 20. Divided by the scale of 2, both give 10
    // points.
    EXPECT_EQ(layout.size, Size(10, 10)) << "20 x 20 page pixels at scale 2";
    ASSERT_EQ(layout.glyphs.size(), 2u);
    Texture* page = layout.glyphs[0].page;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPixelSize(), Size(64, 64));
    // B sits at x 10, y 0 on the page and measures 8 by 12. Texture coordinates are fractions of
    // the 64-pixel page, so the content scale must not show up in them.
    EXPECT_EQ(page->texCoordsOf(layout.glyphs[1].source), Rect(10 / 64.0f, 0, 8 / 64.0f, 12 / 64.0f));
}

TEST_F(FontLibraryTest, BrokenBitmapFontsGiveNull)
{
    // Here the description is readable but its page image does not exist; the next file has a word
    // where the line height must be a number.
    root.write("ipad/nopage.fnt", "common lineHeight=20 base=16\npage id=0 file=\"gone.png\"\n");
    root.write("ipad/garbled.fnt", "common lineHeight=twenty\n");
    EXPECT_EQ(fonts.getBitmapFont("missing.fnt"), nullptr);
    EXPECT_EQ(fonts.getBitmapFont("nopage.fnt"), nullptr);
    EXPECT_EQ(fonts.getBitmapFont("garbled.fnt"), nullptr);
}

TEST_F(FontLibraryTest, TrueTypeTextIsWhiteGlyphsSizedInPoints)
{
    const RenderedText one = fonts.renderText("Arial", 18, "Tap To Start!!");
    ASSERT_TRUE(one.texture);
    EXPECT_GT(one.size.width, 18 * 4);
    EXPECT_GT(one.size.height, 18 * 0.9f);
    EXPECT_LT(one.size.height, 18 * 1.5f);
    EXPECT_EQ(one.size, one.texture->getContentSize());

    // Glyph pixels are white, coloured later by the label; the background is transparent.
    const Image& pixels = one.texture->getImage();
    bool inked = false;
    for (int y = 0; y < pixels.getHeight() && !inked; ++y) {
        for (int x = 0; x < pixels.getWidth() && !inked; ++x) {
            const unsigned p = pixels.getPixel(x, y);
            // The low byte is alpha and the upper three are colour, so this looks for a fully
            // opaque white pixel; a half-covered glyph edge would not match.
            inked = (p & 0xFF) == 0xFF && (p >> 8) == 0xFFFFFF;
        }
    }
    EXPECT_TRUE(inked);
    EXPECT_EQ(pixels.getPixel(0, 0) & 0xFF, 0u);

    // On a double-size frame the same text has twice the pixels and about the same points.
    textures.setContentScale(2);
    const RenderedText two = fonts.renderText("Arial", 18, "Tap To Start!!");
    ASSERT_TRUE(two.texture);
    EXPECT_NEAR(two.size.width, one.size.width, 2);
    EXPECT_NEAR(two.size.height, one.size.height, 2);
    EXPECT_NEAR(two.texture->getPixelSize().width, 2 * one.texture->getPixelSize().width, 4);
}

TEST_F(FontLibraryTest, LinesBreakAtNewlinesAndAtTheWrapWidth)
{
    // The height of a single line serves as the unit for the checks below, which keeps them free
    // of the font's own metrics.
    const float line = fonts.renderText("Arial", 12, "Gold").size.height;
    EXPECT_NEAR(fonts.renderText("Arial", 12, "Buy\nthis item?").size.height, 2 * line, 2);

    const char* text = "Not enough gold to buy this item";
    const RenderedText wrapped = fonts.renderText("Arial", 12, text, TextAlignment::Center, 80);
    EXPECT_LE(wrapped.size.width, 80);
    EXPECT_GE(wrapped.size.height, 3 * line - 2);

    // The lines drawn are the ones breakText gives: whole words, each within the width.
    const std::vector<std::string> lines = fonts.breakText("Arial", 12, text, 80);
    EXPECT_NEAR(wrapped.size.height, float(lines.size()) * line, 2);
    std::string rejoined;
    for (const std::string& piece : lines) {
        EXPECT_LE(fonts.renderText("Arial", 12, piece).size.width, 80) << piece;
        // A space goes back in at each break because breaking drops it. A word that was cut, lost
        // or repeated would make the rejoined text differ from the original.
        rejoined += (rejoined.empty() ? "" : " ") + piece;
    }
    EXPECT_EQ(rejoined, text);
}

TEST_F(FontLibraryTest, FontNamesResolveThroughTheTableForTheLanguage)
{
    EXPECT_TRUE(fonts.renderText(kDejaVu, 12, "x").texture) << "a font file by name needs no table entry";

    fonts.setLanguage("kor");
    // An entry for the current language wins over the wildcard even when its file cannot be
    // loaded: there is no fallback to the * row, and the result is an empty texture with zero
    // size.
    const RenderedText missing = fonts.renderText("Arial", 12, "x");
    EXPECT_FALSE(missing.texture) << "the Korean entry names a file that is not there";
    EXPECT_EQ(missing.size, Size(0, 0));
    fonts.setLanguage("jpn");
    EXPECT_TRUE(fonts.renderText("Arial", 12, "x").texture) << "no Japanese entry: the name's wildcard";

    EXPECT_FALSE(fonts.renderText("Gothic", 12, "x").texture);
    EXPECT_FALSE(fonts.renderText("Arial", 12, "").texture);
    EXPECT_FALSE(fonts.loadFontTable("fonts/none.txt"));
}

} // namespace
} // namespace gfx
