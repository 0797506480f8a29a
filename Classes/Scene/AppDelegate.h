#pragma once

#include "Engine/Backend/ApplicationDelegate.h"
#include "Engine/Base/Geometry.h"

namespace qv {

// The game's side of the program's life: at launch it fits the design size to the device's
// screen, starts the pools and posts the first scene change (the logo); going to the background
// pauses the game and saves the data once; coming back resumes it and lets the player record
// refresh its time-based values (hearts). The exit path tears the pools down. Owned by the host
// program (Host/Desktop, Host/Headless), which lends it to the engine's backend.
class AppDelegate : public gfx::ApplicationDelegate {
public:
    // The design size in points for a screen of `framePixels`: the screen divided by the whole
    // number of times 320 points fit across it (at least once), then no wider than 384 (a wider
    // one becomes 320) and no taller than 568.
    static gfx::Size designSizeForFrame(gfx::Size framePixels);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // Runs the tear-down registered with the device bridge at launch.
    void applicationWillTerminate() override;
};

} // namespace qv
