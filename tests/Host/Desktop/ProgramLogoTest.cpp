// The desktop program as a script runs it: `puzzlebattle --headless --frames 60 --screenshot
// logo.png` leaves a picture of the logo fading in on the middle of a black screen.
#include "Engine/Resources/Image.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <string>

namespace {

// How bright a pixel is: the sum of its colour channels.
int brightness(unsigned rgba)
{
    return int(rgba >> 24 & 0xFF) + int(rgba >> 16 & 0xFF) + int(rgba >> 8 & 0xFF);
}

TEST(ProgramLogoTest, SixtyHeadlessFramesShowTheLogoInTheMiddleOfABlackScreen)
{
    gfx::test::TempFolder folder;
    const std::string shot = folder.path("logo.png");
    const std::string command = "XDG_DATA_HOME=" + folder.path("data") + " SDL_AUDIODRIVER=dummy " +
                                QV_PROGRAM + std::string(" --headless --frames 60 --screenshot ") + shot;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::unique_ptr<gfx::Image> picture = gfx::Image::decodeFile(shot);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->getWidth(), 768);
    ASSERT_EQ(picture->getHeight(), 1136);

    // The corners lie outside the logo: black.
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{762, 5}, std::pair{5, 1130}, std::pair{762, 1130}}) {
        EXPECT_LT(brightness(picture->getPixel(x, y)), 10) << x << ", " << y;
    }
    // The logo (320 x 200 points, 640 x 400 pixels here) covers the middle: its plaque and lettering
    // show, one second into its 1.5 s fade.
    int lit = 0;
    for (int y = 368; y < 768; y += 16) {
        for (int x = 64; x < 704; x += 16) {
            lit += brightness(picture->getPixel(x, y)) > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 25 * 40 / 2) << "most of the logo's area is lit";
}

} // namespace
