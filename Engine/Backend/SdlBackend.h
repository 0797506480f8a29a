#pragma once

#include "Engine/Backend/Backend.h"
#include "Engine/Backend/BackendConfig.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gfx {

class SdlRenderer;
struct TouchPoint;

// Runs the engine in a desktop window: the frame is letterboxed into the window however it is
// resized; the mouse and touch screens give touches; Escape and Backspace are the back key, F1
// the menu key; minimising or losing focus sends the game to the background and restoring
// brings it back; closing the window runs the exit path. Sound goes through SDL_mixer (silent
// without a device). Owned by the host program.
class SdlBackend : public Backend {
public:
    // Opens the window and its renderer. Null, with the reason in `error`, when SDL cannot.
    static std::unique_ptr<SdlBackend> create(BackendConfig config, std::string* error = nullptr);
    ~SdlBackend() override;

    // Runs frames at the director's animation interval until the director ends, the window
    // closes or the frames of `options` are done, then runs the exit path (once the exit path
    // has run, nothing). The process's exit status: 0, or 1 when the screenshot could not be
    // saved.
    int run(const RunOptions& options);

    // Runs before each frame, ahead of that frame's events: a driver that scripts a window run
    // puts its input (SDL events) in here. None by default.
    void setBeforeFrame(std::function<void()> hook) { mBeforeFrame = std::move(hook); }

    SdlRenderer& getRenderer() const { return *mRenderer; }
    SDL_Window* getWindow() const { return mWindow.get(); }

private:
    struct WindowCloser {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };

    SdlBackend(BackendConfig config, std::unique_ptr<SDL_Window, WindowCloser> window,
               std::unique_ptr<SdlRenderer> renderer);

    // Handles one event; false when it asks the program to close.
    bool handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    // A window position (mouse, in window coordinates) as a frame pixel.
    Point windowToFrame(float x, float y) const;
    TouchPoint fingerTouch(const SDL_TouchFingerEvent& event, bool lastUse);

    std::unique_ptr<SDL_Window, WindowCloser> mWindow;
    std::unique_ptr<SdlRenderer> mRenderer;
    bool mMouseDown = false;
    std::map<SDL_FingerID, int> mFingerIds; // fingers down, by the touch id the game sees
    int mNextFingerId = 1;                   // 0 is the mouse
    std::function<void()> mBeforeFrame;
};

} // namespace gfx
