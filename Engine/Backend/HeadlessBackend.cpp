#include "Engine/Backend/HeadlessBackend.h"

#include "Engine/Audio/RecordingAudioEngine.h"
#include "Engine/Backend/HeadlessDevice.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Render/SdlRenderer.h"

#include <SDL.h>

#include <utility>

namespace gfx {

namespace {

std::unique_ptr<AudioEngine> makeRecordingAudio(const FileUtils&)
{
    return std::make_unique<RecordingAudioEngine>();
}

// Converts to frame pixels, the unit events carry. The frame number 0 is a filler that `deliver`
// replaces.
InputEvent touchAt(InputEvent::Kind kind, int id, Point designPoint)
{
    return InputEvent{0, kind, id, Director::getInstance()->convertDesignToFrame(designPoint)};
}

} // namespace

// The base class gets a copy of the config, so the language, step and offscreen settings can still
// be read from the parameter.
HeadlessBackend::HeadlessBackend(Config config)
    : Backend(config, &makeRecordingAudio, std::make_unique<HeadlessDevice>(config.language.value_or(Language::English))),
      mStep(config.step)
{
    if (config.offscreen) {
        std::string error;
        // On failure the renderer stays null and the backend goes on without pictures.
        mRenderer = SdlRenderer::createOffscreen(int(config.frameSize.width), int(config.frameSize.height), &error);
        if (mRenderer == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_RENDER, "headless: no offscreen renderer: %s", error.c_str());
        }
        setRenderer(mRenderer.get());
    }
}

// Done here because the base destructor, which makes the same call, runs only after the renderer
// member is gone.
HeadlessBackend::~HeadlessBackend()
{
    // The director must let go of the renderer before it is freed.
    terminate();
}

void HeadlessBackend::stepFrame()
{
    stepFrame(mStep > 0 ? mStep : float(Director::getInstance()->getAnimationInterval()));
}

void HeadlessBackend::stepFrame(float dt)
{
    if (isTerminated()) {
        return;
    }
    runFrame(dt);
}

void HeadlessBackend::stepFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        stepFrame();
    }
}

// With `maxFrames` 2 the condition is checked up to three times: before each frame and once after
// the last. With 0 it is checked once and nothing is stepped.
bool HeadlessBackend::stepUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        stepFrame();
    }
    return condition();
}

std::unique_ptr<Image> HeadlessBackend::stepFrameAndCapture()
{
    if (mRenderer == nullptr) {
        // The frame still runs, so the frame count does not depend on whether pictures are drawn.
        stepFrame();
        return nullptr;
    }
    // The capture has to be requested before the frame that is to be caught.
    mRenderer->captureNextFrame();
    stepFrame();
    return mRenderer->takeCapturedFrame();
}

int HeadlessBackend::run(const RunOptions& options)
{
    if (isTerminated()) {
        return 0;
    }
    int status = 0;
    Director* director = Director::getInstance();
    for (int frame = 0; !director->isEnded() && (options.frames == 0 || frame < options.frames); ++frame) {
        // With 3 frames, frame 2 is the last. Without a frame limit there is no last frame, so no
        // screenshot is taken; nor is one if the director ends earlier, and the status stays 0.
        const bool last = options.frames != 0 && frame + 1 == options.frames;
        if (last && !options.screenshot.empty()) {
            if (!saveScreenshot(stepFrameAndCapture().get(), options.screenshot)) {
                status = 1;
            }
        } else {
            stepFrame();
        }
    }
    terminate();
    return status;
}

void HeadlessBackend::touchBegan(int id, Point designPoint)
{
    deliverLive(touchAt(InputEvent::Kind::TouchBegan, id, designPoint));
}

void HeadlessBackend::touchMoved(int id, Point designPoint)
{
    deliverLive(touchAt(InputEvent::Kind::TouchMoved, id, designPoint));
}

void HeadlessBackend::touchEnded(int id, Point designPoint)
{
    deliverLive(touchAt(InputEvent::Kind::TouchEnded, id, designPoint));
}

void HeadlessBackend::touchCancelled(int id, Point designPoint)
{
    deliverLive(touchAt(InputEvent::Kind::TouchCancelled, id, designPoint));
}

void HeadlessBackend::tap(Point designPoint)
{
    touchBegan(0, designPoint);
    // The frame runs even when input is being played back and both touches are dropped.
    stepFrame();
    touchEnded(0, designPoint);
}

void HeadlessBackend::pressBack()
{
    deliverLive(InputEvent::of(InputEvent::Kind::BackKey));
}

void HeadlessBackend::pressMenu()
{
    deliverLive(InputEvent::of(InputEvent::Kind::MenuKey));
}

// The cast holds because the constructor passed `makeRecordingAudio` to the base class. Call it
// before the exit path, which takes the services away.
RecordingAudioEngine& HeadlessBackend::getAudio() const
{
    return static_cast<RecordingAudioEngine&>(*getServices().audio);
}

HeadlessDevice& HeadlessBackend::getDevice() const
{
    return static_cast<HeadlessDevice&>(*getServices().device);
}

} // namespace gfx
