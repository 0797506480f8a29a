// layoutshot, run as a program on the fixture layouts: the pictures it writes show the layout,
// at both scales, with the timeline played as far as asked.
#include "Engine/Resources/Image.h"
#include "Support/PixelMatchers.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using gfx::Image;
using gfx::test::pixelIs;

// Layout height in points, before scaling; colourAt subtracts y from it to turn a bottom-left
// origin into the top-left one that pixelIs expects.
constexpr float kCanvasHeight = 568;

// The exit status of layoutshot run with `arguments` (already quoted where needed).
int runLayoutShot(const std::string& arguments)
{
    // The tool's output is discarded, so the exit status and the picture file are all a test can
    // judge by.
    const std::string command = std::string("'") + LAYOUTSHOT_PROGRAM + "' " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code; -1 marks a run that did not exit normally
    // and can't match an expected 0, 1 or 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keeps a path with spaces as one shell argument; `text` itself must hold no single quote, which
// would end the quoting early.
std::string quoted(const std::string& text)
{
    return "'" + text + "'";
}

// The parameter is the scale in pixels per point.
class LayoutShotTest : public ::testing::TestWithParam<int> {
protected:
    // Draws the fixture `layout` at the test's scale and decodes the picture.
    std::unique_ptr<Image> draw(const std::string& layout, const std::string& extra = "")
    {
        const std::string picture = folder.path("shot.png");
        // `extra` goes in unquoted so that "--seconds 0.5" splits into two arguments; when empty
        // it adds only blanks, which the shell drops.
        const int status = runLayoutShot("--resources " + quoted(QV_LAYOUT_FIXTURES) + " --scale " +
                                         std::to_string(scale()) + " " + extra + " " +
                                         quoted(std::string(QV_LAYOUT_FIXTURES) + "/" + layout) + " " + quoted(picture));
        // A function that returns a value can't use ASSERT_*, so a failure here is recorded and
        // the caller must still check for null.
        EXPECT_EQ(status, 0);
        std::string error;
        std::unique_ptr<Image> image = Image::decodeFile(picture, Image::Format::Png, &error);
        EXPECT_NE(image, nullptr) << error;
        return image;
    }

    int scale() const { return GetParam(); }

    // The colour at the layout point (x, y) (origin bottom left), as 0xRRGGBBAA.
    ::testing::AssertionResult colourAt(const Image& image, float x, float y, unsigned rgba, int tolerance = 2) const
    {
        // At scale 2 the point (100, 200) becomes pixel (200, 736), since (568 - 200) * 2 = 736. y
        // must be above 0: y = 0 would give the row just past the last one.
        return pixelIs(image, int(x * scale()), int((kCanvasHeight - y) * scale()), rgba, tolerance);
    }

    gfx::test::TempFolder folder;
};

TEST_P(LayoutShotTest, ThePictureShowsTheFixtureWithItsPicturesWhereTheLayoutPutsThem)
{
    const std::unique_ptr<Image> image = draw("fixture.layout");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 384 * scale());
    EXPECT_EQ(image->getHeight(), 568 * scale());

    EXPECT_TRUE(colourAt(*image, 20, 20, 0x203040ff)) << "the colour layer behind everything";
    EXPECT_TRUE(colourAt(*image, 192, 400, 0xc03030ff)) << "the panel";
    EXPECT_TRUE(colourAt(*image, 100, 200, 0x30a040ff)) << "the image menu item";
    EXPECT_TRUE(colourAt(*image, 284, 200, 0x185040ff)) << "the sprite menu item, tinted";
    EXPECT_TRUE(colourAt(*image, 192, 280, 0x3060ffff)) << "the control button";
    EXPECT_TRUE(colourAt(*image, 350, 530, 0x909090ff)) << "the close item";
    EXPECT_TRUE(colourAt(*image, 60, 60, 0xffff60ff)) << "the glow, added to the layer below";
    EXPECT_TRUE(colourAt(*image, 107, 359, 0xffffffff)) << "the first digit of the score, on the panel";

    bool textDrawn = false; // somewhere on the caption's line, a white glyph
    // A miss is only a false result here, not a test failure. Half a point is one pixel at scale
    // 2, and the tolerance of 40 accepts channels from 215 up, so softened glyph edges count too.
    for (float x = 150; x < 234 && !textDrawn; x += 0.5f) {
        textDrawn = colourAt(*image, x, 500, 0xffffffff, 40);
    }
    EXPECT_TRUE(textDrawn) << "the TrueType caption";
}

TEST_P(LayoutShotTest, SecondsPlayTheTimelineBeforeThePictureIsTaken)
{
    const std::unique_ptr<Image> start = draw("timeline.layout");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(colourAt(*start, 100, 100, 0xffd020ff));
    EXPECT_TRUE(colourAt(*start, 200, 100, 0x000000ff));

    // The tool divides the seconds by the director's frame interval and steps that many frames
    // before the capture; without the option it steps none. The two points swap colours between
    // the pictures.
    const std::unique_ptr<Image> later = draw("timeline.layout", "--seconds 0.5");
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(colourAt(*later, 100, 100, 0x000000ff));
    EXPECT_TRUE(colourAt(*later, 200, 100, 0xffd020ff));
}

INSTANTIATE_TEST_SUITE_P(Scales, LayoutShotTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "scale" + std::to_string(info.param); });

TEST(LayoutShot, ABrokenLayoutOrCommandLineFailsWithoutAPicture)
{
    gfx::test::TempFolder folder;
    const std::string broken = folder.write("broken.layout", R"(<layout version="1"><Sprite picture="x.png"/></layout>)");
    const std::string picture = folder.path("shot.png");
    // Status 1 comes from a layout the reader refuses, status 2 from a command line that does not
    // parse: a scale other than 1 or 2, or no picture path.
    EXPECT_EQ(runLayoutShot("--resources " + quoted(QV_LAYOUT_FIXTURES) + " " + quoted(broken) + " " + quoted(picture)), 1);
    EXPECT_EQ(runLayoutShot("--scale 3 " + quoted(broken) + " " + quoted(picture)), 2);
    EXPECT_EQ(runLayoutShot(quoted(broken)), 2);
    EXPECT_EQ(Image::decodeFile(picture), nullptr);
}

} // namespace
