#pragma once

#include "Engine/Resources/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace gfx::test {

// Whether the pixel at (x, y) (origin top left) is `rgba` (0xRRGGBBAA), every channel within
// `tolerance`; the failure message shows both colours.
inline ::testing::AssertionResult pixelIs(const Image& image, int x, int y, unsigned rgba, int tolerance = 2)
{
    const unsigned actual = image.getPixel(x, y);
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = int(actual >> shift & 0xFF), e = int(rgba >> shift & 0xFF);
        if (std::abs(a - e) > tolerance) {
            std::ostringstream message;
            message << std::hex << std::setfill('0') << "pixel (" << std::dec << x << ", " << y << std::hex
                    << ") is 0x" << std::setw(8) << actual << ", expected 0x" << std::setw(8) << rgba;
            return ::testing::AssertionFailure() << message.str();
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace gfx::test
