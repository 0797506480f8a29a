#pragma once

#include "Engine/Backend/BackendConfig.h"
#include "Engine/Backend/InputEvent.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // Seconds every frame counts whatever time passed (a recorded or played-back run, which must
    // repeat frame for frame); 0: the time that passed. Headless runs always count fixed frames.
    float fixedStep = 0;
};

// What both backends share: they install the services and the renderer into the director, take
// the application delegate through launch, background, foreground and exit, count the frames and
// hand the outside input to the game. That input can be recorded with its frame numbers and
// played back instead of live input, which makes a run repeatable. The host program owns the
// backend; the backend leaves the director destroyed when it ends.
class Backend {
public:
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    // Runs the exit path if it has not run yet.
    virtual ~Backend();

    // Hands the running engine to `delegate` (borrowed; it must outlive the backend). False when
    // the delegate refuses to start.
    bool launch(ApplicationDelegate& delegate);

    // Going away and coming back (live input); repeated calls in the same direction count once.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return mInBackground; }

    // The exit path, run once: the delegate hears applicationWillTerminate, the audio ends, and
    // the director is destroyed (its running scene exits, the services go).
    void terminate();
    bool isTerminated() const { return mTerminated; }

    // The frames run since the backend was made.
    std::int64_t getFrameNumber() const { return mFrameNumber; }
    // Every piece of input that reaches the game is also handed to `recorder` (none: nothing is
    // recorded). Background and foreground are recorded only when they change the state.
    void setInputRecorder(std::function<void(const InputEvent&)> recorder) { mRecorder = std::move(recorder); }
    // Plays `events` back, in their order: each reaches the game at the start of its frame (one
    // whose frame has passed, at the next). From now on live input is dropped, so the run is the
    // recorded one whatever the player does.
    void playInput(std::vector<InputEvent> events);
    bool isPlayingInput() const { return mPlaying; }
    // The played-back events that have not reached the game yet.
    std::size_t getPendingInput() const { return mPlayback.size() - mPlaybackNext; }

protected:
    // `makeAudio` builds the audio engine over the services' file utilities.
    Backend(BackendConfig config, std::unique_ptr<AudioEngine> (*makeAudio)(const FileUtils&),
            std::unique_ptr<Device> device);

    // Live input from the backend's own sources: dropped while input is played back.
    void deliverLive(const InputEvent& event);
    // One frame of `dt` seconds: the played-back input due now, the config's `beforeFrame`, the
    // director's main loop, and the frame counted.
    void runFrame(float dt);

    // Lends `renderer` (owned by the subclass, which must call this with null before freeing it)
    // to the director.
    void setRenderer(Renderer* renderer);
    Services& getServices() const;
    // Writes a run's last frame; false (logged) when there is none or it cannot be written.
    static bool saveScreenshot(const Image* frame, const std::string& path);

private:
    // Hands `event` to the game and, stamped with the current frame, to the recorder.
    void deliver(InputEvent event);

    ApplicationDelegate* mDelegate = nullptr;
    std::function<void()> mBeforeFrame;
    std::function<void(const InputEvent&)> mRecorder;
    std::vector<InputEvent> mPlayback;
    std::size_t mPlaybackNext = 0;
    bool mPlaying = false;
    std::int64_t mFrameNumber = 0;
    bool mInBackground = false;
    bool mTerminated = false;
};

} // namespace gfx
