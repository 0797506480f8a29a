#pragma once

#include "Engine/Platform/BackendConfig.h"

#include <memory>
#include <string>

namespace gfx {

class ApplicationDelegate;
class AudioEngine;
class Device;
class FileUtils;
class Image;
class Renderer;
struct Services;

// How long a program's run lasts, and what it leaves behind.
struct RunOptions {
    int frames = 0;         // stop after this many frames (0: until the game or the player ends it)
    std::string screenshot; // save the last of `frames` here as PNG ("": none)
};

// What both backends share: they install the services and the renderer into the director and
// take the application delegate through launch, background, foreground and exit. The host
// program owns the backend; the backend leaves the director destroyed when it ends.
class Backend {
public:
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    // Runs the exit path if it has not run yet.
    virtual ~Backend();

    // Hands the running engine to `delegate` (borrowed; it must outlive the backend). False when
    // the delegate refuses to start.
    bool launch(ApplicationDelegate& delegate);

    // Going away and coming back; repeated calls in the same direction count once.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return mInBackground; }

    // The exit path, run once: the delegate hears applicationWillTerminate, the audio ends, and
    // the director is destroyed (its running scene exits, the services go).
    void terminate();
    bool isTerminated() const { return mTerminated; }

protected:
    // `makeAudio` builds the audio engine over the services' file utilities.
    Backend(BackendConfig config, std::unique_ptr<AudioEngine> (*makeAudio)(const FileUtils&),
            std::unique_ptr<Device> device);

    // Lends `renderer` (owned by the subclass, which must call this with null before freeing it)
    // to the director.
    void setRenderer(Renderer* renderer);
    Services& getServices() const;
    // Writes a run's last frame; false (logged) when there is none or it cannot be written.
    static bool saveScreenshot(const Image* frame, const std::string& path);

private:
    ApplicationDelegate* mDelegate = nullptr;
    bool mInBackground = false;
    bool mTerminated = false;
};

} // namespace gfx
