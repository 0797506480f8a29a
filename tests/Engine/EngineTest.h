#pragma once

#include "Engine/Director/Director.h"

#include <gtest/gtest.h>

namespace gfx::test {

// A fresh director for each test (and with it a fresh scheduler, action manager, dispatchers
// and autorelease pool), stepped by hand; destroyed after the test.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest() : director(Director::getInstance()) {}
    ~EngineTest() override { Director::destroyInstance(); }

    void stepFrames(int frames, float dt = kFrame)
    {
        for (int i = 0; i < frames; ++i) {
            director->mainLoop(dt);
        }
    }
    // Steps whole frames of `dt` until `seconds` have passed (rounded to the nearest frame).
    void stepSeconds(double seconds, float dt = kFrame) { stepFrames(int(seconds / dt + 0.5), dt); }

    Director* director;
};

} // namespace gfx::test
