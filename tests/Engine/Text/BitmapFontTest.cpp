/*
 * Checks BitmapFont's parsing of a text font description and its placing of glyphs. The tests
 * parse the sample in SampleFont.h through sampleFont(), except for the malformed texts, which are
 * written out in a table. Layout results are measured from the bottom left with y up, and the
 * expected numbers follow from the sample's advances: 12 for A, 10 for B, 5 for the space.
 */
#include "Engine/Text/BitmapFont.h"

#include "SampleFont.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

RefPtr<BitmapFont> sampleFont()
{
    std::string error;
    RefPtr<BitmapFont> font = BitmapFont::parse(test::kSampleFnt, &error);
    // Not fatal, as the function returns a value; callers assert on the result again before using
    // it.
    EXPECT_TRUE(font) << error;
    return font;
}

TEST(BitmapFont, ReadsTheGlyphTable)
{
    const RefPtr<BitmapFont> font = sampleFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getLineHeight(), 20);
    EXPECT_EQ(font->getBase(), 16);
    EXPECT_EQ(font->getPageFiles(), std::vector<std::string>{"sample.png"});
    const BitmapFont::Glyph* b = font->findGlyph('B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->source, Rect(10, 0, 8, 12));
    EXPECT_EQ(b->xAdvance, 10);
    // A code point far outside ASCII, which the layout test below reaches through its three UTF-8
    // bytes.
    EXPECT_NE(font->findGlyph(0xAC00), nullptr);
    EXPECT_EQ(font->findGlyph('C'), nullptr);
    // Kerning belongs to an ordered pair, and a pair not listed gives 0.
    EXPECT_EQ(font->getKerning('A', 'B'), -2);
    EXPECT_EQ(font->getKerning('B', 'A'), 0);
}

TEST(BitmapFont, MalformedFilesAreRejectedWithAReason)
{
    struct Case {
        const char* what;
        const char* text;
        const char* reason; // part of the message
    };
    const Case cases[] = {
        {"no common line", "page id=0 file=\"a.png\"\n", "common"},
        {"no page", "common lineHeight=20 base=16\n", "page"},
        {"page without a file", "common lineHeight=20 base=16\npage id=0\n", "line 2"},
        {"letters for a number", "common lineHeight=20 base=16\npage id=0 file=\"a.png\"\nchar id=65 x=zero\n", "line 3"},
        {"missing field", "common lineHeight=20\npage id=0 file=\"a.png\"\n", "base"},
        {"glyph on a page not named",
         "common lineHeight=20 base=16\npage id=0 file=\"a.png\"\n"
         "char id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=1\n",
         "page 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BitmapFont::parse(c.text, &error)) << c.what;
        // Only a part of the message is compared, so its wording may change as long as the reason
        // stays in it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(BitmapFont, LayoutPlacesGlyphsWithOffsetsAdvancesAndKerning)
{
    const RefPtr<BitmapFont> font = sampleFont();
    ASSERT_TRUE(font);
    const BitmapFont::Layout ab = font->layout("AB");
    ASSERT_EQ(ab.glyphs.size(), 2u);
    // Origin at the bottom left of the line; a glyph's top is yoffset below the line's top.
    EXPECT_EQ(ab.glyphs[0].destination, Rect(1, 4, 10, 12));
    EXPECT_EQ(ab.glyphs[0].source, Rect(0, 0, 10, 12));
    // B starts at 12 - 2 = 10. The size below uses advances, not glyph widths: 10 + 10 = 20.
    EXPECT_EQ(ab.glyphs[1].destination, Rect(10, 4, 8, 12)) << "12 advance, -2 kerning";
    EXPECT_EQ(ab.size, Size(20, 20));
}

TEST(BitmapFont, LayoutSizes)
{
    const RefPtr<BitmapFont> font = sampleFont();
    ASSERT_TRUE(font);
    struct Case {
        const char* text;
        Size size;
        std::size_t glyphs;
    };
    // "A B" is 12 + 5 + 10 = 27, as the space stands between the kerned pair, and a space yields
    // no glyph. The stray byte leaves A and B neighbours, so kerning applies: 12 - 2 + 10 = 20.
    // That literal is split because B would otherwise be read as another hex digit of the escape.
    // Two lines give twice the line height, 40.
    const Case cases[] = {
        {"", {0, 0}, 0},
        {" ", {5, 20}, 0},
        {"A B", {27, 20}, 2},
        {"A?B", {22, 20}, 2}, // unknown: no space, and no kerning across it
        {"\xEA\xB0\x80", {16, 20}, 1},
        {"A\nBB", {20, 40}, 3},
        {"A\xFF" "B", {20, 20}, 2}, // a stray byte is skipped
    };
    for (const Case& c : cases) {
        const BitmapFont::Layout layout = font->layout(c.text);
        EXPECT_EQ(layout.size, c.size) << c.text;
        EXPECT_EQ(layout.glyphs.size(), c.glyphs) << c.text;
    }
}

TEST(BitmapFont, LinesAlignWithinTheWidestLine)
{
    const RefPtr<BitmapFont> font = sampleFont();
    ASSERT_TRUE(font);
    struct Case {
        TextAlignment alignment;
        float firstX; // of "A" on the shorter first line
    };
    // "A" is 12 wide and "BB" 20, leaving 8 to share out: none, 4 or 8, plus A's own x offset of
    // 1.
    for (const Case& c : {Case{TextAlignment::Left, 1}, Case{TextAlignment::Center, 5}, Case{TextAlignment::Right, 9}}) {
        const BitmapFont::Layout layout = font->layout("A\nBB", c.alignment);
        ASSERT_EQ(layout.glyphs.size(), 3u);
        // The first line is the upper one, so its glyphs sit one line height higher: 20 + 4 = 24.
        EXPECT_EQ(layout.glyphs[0].destination, Rect(c.firstX, 24, 10, 12));
        // The widest line has no room to move and stays at x 0 in every alignment.
        EXPECT_EQ(layout.glyphs[1].destination, Rect(0, 4, 8, 12));
    }
}

} // namespace
} // namespace gfx
