/*
 * Tests the two kinds of text label: each test makes one, and most then change its text, width or
 * box and check the size it reports or the quads it hands to a recording renderer. Labels are
 * given only a font name, so the fixture first writes the font files to a temporary folder and
 * points the director's services at it.
 */
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/LabelTTF.h"

#include "Engine/Director/Services.h"
#include "Engine/Resources/Image.h"
#include "EngineTest.h"
#include "RecordingRenderer.h"
#include "Support/TempFolder.h"
#include "Text/SampleFont.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

// A free TrueType font from the Debian package fonts-dejavu-core.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Services over a resource folder holding the sample bitmap font and a font table.
class LabelTest : public test::EngineTest {
protected:
    LabelTest()
    {
        root.write("sample.fnt", test::kSampleFnt);
        Image::filled(64, 64, 0xffffffff)->savePng(root.path("sample.png"));
        root.write("fonttable.txt", std::string("Arial * ") + kDejaVu + "\n");
        director->setServices(Services::create(root.path(), root.path("writable")));
        // Has to come last: it reads the table written above through the services just set, and
        // the TrueType test then asks for its font as Arial.
        director->getServices()->fonts->loadFontTable("fonttable.txt");
    }

    test::TempFolder root;
};

TEST_F(LabelTest, ABitmapLabelHasTheSizeOfItsTextAndDrawsEachGlyph)
{
    LabelBMFont* label = LabelBMFont::create("AB", "sample.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "AB");
    // Taken from the font's own layout, so the check follows the sample font; the copy also serves
    // as the wider size that "A" is compared with below.
    const BitmapFont::Layout expected = director->getServices()->fonts->getBitmapFont("sample.fnt")->layout("AB");
    EXPECT_EQ(label->getContentSize(), expected.size);

    label->setString("A");
    EXPECT_LT(label->getContentSize().width, expected.size.width);
    label->setColor({0, 255, 0});
    test::RecordingRenderer renderer;
    renderer.beginFrame({});
    label->visit(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_EQ(renderer.draws[0].quad.bottomLeft.color, (Color4B{0, 255, 0, 255}));
}

TEST_F(LabelTest, ABitmapLabelWithAWidthBreaksItsLinesToFit)
{
    // "AB" is 20 pixels wide, a space 5: two words do not fit 30, so each takes a line.
    LabelBMFont* label = LabelBMFont::create("AB AB AB", "sample.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(70, 20));
    label->setWidth(30);
    // The width is that of the widest line, 20, not the 30 allowed; three lines of 20 make 60.
    EXPECT_EQ(label->getContentSize(), Size(20, 60));
    label->setString("AB AB");
    EXPECT_EQ(label->getContentSize(), Size(20, 40)) << "a new text is broken at the same width";
    label->setWidth(0);
    // A width of 0 turns breaking off, so "AB AB" is one line again: 20 + 5 + 20 = 45.
    EXPECT_EQ(label->getContentSize(), Size(45, 20));
}

TEST_F(LabelTest, ABitmapLabelWithAMissingFontIsNotMade)
{
    EXPECT_EQ(LabelBMFont::create("x", "missing.fnt"), nullptr);
}

TEST_F(LabelTest, ATrueTypeLabelFollowsItsTextFontSizeAndBox)
{
    LabelTTF* label = LabelTTF::create("+1.5", "Arial", 18);
    const Size small = label->getContentSize();
    EXPECT_GT(small.width, 0);
    EXPECT_GT(small.height, 0);
    label->setString("+12.5");
    EXPECT_GT(label->getContentSize().width, small.width);
    label->setFontSize(12);
    // The text is longer than the one first measured, yet the label is lower, as its height
    // follows the font size.
    EXPECT_LT(label->getContentSize().height, small.height);

    label->setDimensions(Size(200, 60));
    // A given box replaces the measured size as the content size, while getTextSize still tells
    // how wide the text itself is.
    EXPECT_EQ(label->getContentSize(), Size(200, 60));
    EXPECT_LT(label->getTextSize().width, 200);

    label->setString("");
    test::RecordingRenderer renderer;
    renderer.beginFrame({});
    label->visit(renderer, AffineTransform::identity());
    EXPECT_TRUE(renderer.draws.empty()) << "an empty text draws nothing";
}

} // namespace
} // namespace gfx
