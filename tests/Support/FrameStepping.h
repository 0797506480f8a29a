#pragma once

#include "Engine/Director/Director.h"
#include "Support/BoundedWait.h"

#include <chrono>
#include <functional>

namespace qv::test {

// One frame of the engine's director at the game's fixed step.
inline void stepFrame()
{
    gfx::Director::getInstance()->mainLoop(1.0f / 60.0f);
}

inline void stepFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        stepFrame();
    }
}

// Steps director frames until `done` holds or the bound runs out; whether `done` held.
inline bool stepFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(10))
{
    return repeatUntil(done, stepFrame, bound);
}

} // namespace qv::test
