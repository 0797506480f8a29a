#pragma once

#include "Engine/Platform/ApplicationDelegate.h"

namespace qv {

// What the desktop program runs until the game's own start-up takes its place: it fits the
// 384 x 568 canvas to the frame and shows the engine test scene. Owned by main().
class EngineTestApp : public gfx::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;
};

} // namespace qv
