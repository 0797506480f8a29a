#pragma once

#include "Engine/Backend/Backend.h"
#include "Engine/Backend/BackendConfig.h"
#include "Engine/Base/Geometry.h"

#include <functional>
#include <memory>

namespace gfx {

class HeadlessDevice;
class Image;
class RecordingAudioEngine;
class SdlRenderer;

// Runs the engine without a window or a display, for tests, benchmarks and `--headless`: the
// caller steps frames (1/60 s each unless told otherwise), injects touches and keys, and reads
// what the audio was asked to do. With `offscreen` set, frames are drawn by SDL's software
// renderer into a surface of the frame's size and can be captured.
class HeadlessBackend : public Backend {
public:
    struct Config : BackendConfig {
        bool offscreen = false;
        // Seconds per stepped frame; 0 takes the director's animation interval.
        float step = 0;
    };

    explicit HeadlessBackend(Config config);
    ~HeadlessBackend() override;

    // One frame, of the configured step or of `dt` seconds.
    void stepFrame();
    void stepFrame(float dt);
    void stepFrames(int count);
    // Steps until `condition` holds (checked before each frame) or `maxFrames` frames have
    // run; whether it held.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames);
    // Steps one frame and returns its picture; null without `offscreen` rendering.
    std::unique_ptr<Image> stepFrameAndCapture();
    // Steps the frames of `options` (or until the director ends), saves the screenshot, and
    // runs the exit path (once the exit path has run, nothing; so do the other steps). The
    // process's exit status: 0, or 1 when the screenshot failed.
    int run(const RunOptions& options);

    // Touches at design points (origin bottom left), one finger per id. Like all live input
    // they are recorded when a recorder listens and dropped while input is played back.
    void touchBegan(int id, Point designPoint);
    void touchMoved(int id, Point designPoint);
    void touchEnded(int id, Point designPoint);
    void touchCancelled(int id, Point designPoint);
    // A finger put down and lifted at `designPoint`, with a frame between.
    void tap(Point designPoint);

    void pressBack();
    void pressMenu();

    RecordingAudioEngine& getAudio() const;
    HeadlessDevice& getDevice() const;
    // The offscreen renderer, or null.
    SdlRenderer* getRenderer() const { return mRenderer.get(); }

private:
    float mStep;
    std::unique_ptr<SdlRenderer> mRenderer;
};

} // namespace gfx
