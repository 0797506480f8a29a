#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Director/Director.h"
#include "Engine/Resources/Image.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::test {

// The pixel of a captured frame at a design point (origin bottom left), whatever the frame's
// resolution.
inline unsigned pixelAt(const gfx::Image& frame, gfx::Point design)
{
    const gfx::Size designSize = gfx::Director::getInstance()->getWinSize();
    const float scale = static_cast<float>(frame.getWidth()) / designSize.width;
    const int x = static_cast<int>(design.x * scale);
    const int y = frame.getHeight() - 1 - static_cast<int>(design.y * scale);
    return frame.getPixel(x, y);
}

// Keeps a captured frame beside the suite's build output (QV_TEST_OUTPUT_DIR), for a person to
// look at.
inline void keepPicture(const gfx::Image& frame, const std::string& name)
{
    std::string error;
    EXPECT_TRUE(frame.savePng(std::string(QV_TEST_OUTPUT_DIR) + "/" + name, &error)) << error;
}

} // namespace qv::test
