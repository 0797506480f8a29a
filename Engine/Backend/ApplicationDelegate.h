#pragma once

namespace gfx {

// The game's side of the program's life, called by the backend on the main thread. The game
// implements it; the host program owns it and lends it to the backend.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    // The engine is ready (services, frame size and renderer installed): the game sets itself up
    // and runs its first scene. False ends the program at once.
    virtual bool applicationDidFinishLaunching() = 0;
    // The player left the game (window minimised or unfocused, phone locked).
    virtual void applicationDidEnterBackground() = 0;
    // The player came back.
    virtual void applicationWillEnterForeground() = 0;
    // The program ends (window closed, the game ended the director, the run's frames are over):
    // the last moment to save. Called once, before the director is destroyed.
    virtual void applicationWillTerminate() = 0;
};

} // namespace gfx
