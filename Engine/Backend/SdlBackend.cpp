/*
 * Opens a resizable window with a renderer and drives the game from SDL's event queue. `create`
 * sets up video, window and renderer in that order and unwinds them on failure; the constructor
 * then lends the renderer to the director. Each pass of `run` drains the waiting events, steps one
 * frame and sleeps off what is left of the frame period. Mouse and finger positions are turned
 * into frame pixels and sent on as touches through the base class, which drops them during
 * playback.
 */
#include "Engine/Backend/SdlBackend.h"

#include "Engine/Audio/SdlAudioEngine.h"
#include "Engine/Backend/SdlDevice.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Touch.h"
#include "Engine/Render/SdlRenderer.h"
#include "Engine/Resources/Image.h"

#include <algorithm>

namespace gfx {

namespace {

std::unique_ptr<AudioEngine> makeMixerAudio(const FileUtils& fileUtils)
{
    return std::make_unique<SdlAudioEngine>(fileUtils);
}

// The largest size of the frame's shape that fits the display, so a 1136-pixel-high frame
// still opens on a 1080-line screen.
Size initialWindowSize(Size frame)
{
    SDL_Rect usable{0, 0, 0, 0};
    // Without usable display bounds, the window is asked for at the frame's full size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return frame;
    }
    // The smallest factor wins, so the shape is kept and the window is never enlarged. A 768 by
    // 1136 frame on a usable area of 1920 by 1040 gets min(1, 2.25, 0.82), which opens it at about
    // 633 by 936. The tenth left over gives room for the window's borders.
    const float fit = std::min({1.0f, float(usable.w) * 0.9f / frame.width, float(usable.h) * 0.9f / frame.height});
    return Size(std::max(1.0f, frame.width * fit), std::max(1.0f, frame.height * fit));
}

InputEvent touch(InputEvent::Kind kind, const TouchPoint& point)
{
    return InputEvent{0, kind, point.id, point.location};
}

} // namespace

// Returns null on failure, with the reason in `error` if the caller passed one. Every failure
// after the video start gives the subsystems back, since no backend exists yet whose destructor
// would do it.
std::unique_ptr<SdlBackend> SdlBackend::create(BackendConfig config, std::string* error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error != nullptr) {
            *error = std::string("no video: ") + SDL_GetError();
        }
        return nullptr;
    }
    const Size size = initialWindowSize(config.frameSize);
    std::unique_ptr<SDL_Window, WindowCloser> window(
        SDL_CreateWindow("Puzzle Battle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                         int(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window == nullptr) {
        if (error != nullptr) {
            *error = std::string("cannot open the window: ") + SDL_GetError();
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createForWindow(window.get(), error);
    if (renderer == nullptr) {
        // The window has to go before the video subsystem that made it, so it is not left to the
        // end of the scope.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(config), std::move(window), std::move(renderer)));
}

// The config is copied into the base class, not moved, because its language is read in the same
// call to make the device.
SdlBackend::SdlBackend(BackendConfig config, std::unique_ptr<SDL_Window, WindowCloser> window,
                       std::unique_ptr<SdlRenderer> renderer)
    : Backend(config, &makeMixerAudio, std::make_unique<SdlDevice>(config.language)),
      mWindow(std::move(window)),
      mRenderer(std::move(renderer))
{
    setRenderer(mRenderer.get());
}

SdlBackend::~SdlBackend()
{
    // The director must let go of the renderer, and the game save, before the window goes.
    terminate();
    // The renderer draws into the window, so it is freed first, and video is shut down last.
    mRenderer.reset();
    mWindow.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Runs until the director ends, the frame limit is reached or the player quits, then takes the
// exit path. The status is 1 only when a screenshot could not be saved; a run that stops before
// its last frame takes none and still returns 0.
int SdlBackend::run(const RunOptions& options)
{
    if (isTerminated()) {
        return 0;
    }
    Director* director = Director::getInstance();
    Uint64 previous = SDL_GetPerformanceCounter();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    int status = 0;
    for (int frame = 0; !director->isEnded() && (options.frames == 0 || frame < options.frames); ++frame) {
        if (mBeforeFrame) {
            mBeforeFrame();
        }
        SDL_Event event;
        bool open = true;
        // A quit stops the draining at once, so events queued behind it are not handled, and the
        // loop is left without stepping another frame.
        while (open && SDL_PollEvent(&event)) {
            open = handleEvent(event);
        }
        if (!open) {
            break;
        }

        // Time is measured from this point in one pass to the same point in the next, so the sleep
        // at the end of a pass counts towards the following step.
        const Uint64 now = SDL_GetPerformanceCounter();
        const double interval = director->getAnimationInterval();
        // A frame that took long (a drag of the window, a debugger) is stepped as at most a
        // tenth of a second, so timers do not leap.
        const float dt = options.fixedStep > 0 ? options.fixedStep
                                               : float(std::min(double(now - previous) / ticksPerSecond, 0.1));
        previous = now;

        const bool last = options.frames != 0 && frame + 1 == options.frames;
        if (last && !options.screenshot.empty()) {
            // Asked for before the frame is drawn; the picture is collected after `runFrame`.
            mRenderer->captureNextFrame();
        }
        runFrame(dt);
        if (last && !options.screenshot.empty() && !saveScreenshot(mRenderer->takeCapturedFrame().get(), options.screenshot)) {
            status = 1;
        }

        // Keep to the frame period where presenting does not wait for the screen.
        const double spent = double(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        // With a period of 1/60 s and 6 ms spent, 10.67 ms remain and the delay is cut to 10 whole
        // milliseconds. A frame that overran its period is followed by the next without a pause.
        if (spent < interval) {
            SDL_Delay(Uint32((interval - spent) * 1000));
        }
    }
    terminate();
    return status;
}

// Scales window coordinates to output pixels, then lets the viewport map them to the frame. In a
// window 400 wide with an output 800 wide, x 100 becomes output pixel 200. A window size of zero
// leaves the scale at 1 instead of dividing by it.
Point SdlBackend::windowToFrame(float x, float y) const
{
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(mWindow.get(), &windowWidth, &windowHeight);
    const Size output = mRenderer->getViewport().getOutputSize();
    // Window coordinates differ from output pixels on high-density screens.
    const float sx = windowWidth > 0 ? output.width / float(windowWidth) : 1;
    const float sy = windowHeight > 0 ? output.height / float(windowHeight) : 1;
    return mRenderer->getViewport().outputToFrame(Point(x * sx, y * sy));
}

// Gives each SDL finger a small id of its own at first sight and keeps it until the finger lifts.
// With `lastUse` the entry is dropped, so the same SDL finger gets a new id when it next comes
// down.
TouchPoint SdlBackend::fingerTouch(const SDL_TouchFingerEvent& event, bool lastUse)
{
    auto it = mFingerIds.find(event.fingerId);
    if (it == mFingerIds.end()) {
        it = mFingerIds.emplace(event.fingerId, mNextFingerId++).first;
    }
    const Size output = mRenderer->getViewport().getOutputSize();
    // Finger positions arrive as fractions of the window, so they are multiplied by the output
    // size: 0.25 across an output 1600 wide is pixel 400.
    const TouchPoint touch{it->second,
                           mRenderer->getViewport().outputToFrame(Point(event.x * output.width, event.y * output.height))};
    if (lastUse) {
        // Erased only after the id has been copied into the touch, since this invalidates the
        // iterator.
        mFingerIds.erase(it);
    }
    return touch;
}

// Translates one SDL event into game input or a window action. False means the player quit, and
// `run` then leaves its loop.
bool SdlBackend::handleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        enterBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        enterForeground();
        break;
    case SDL_KEYDOWN:
        // A held key sends repeats; only the first press counts, so holding it does not go back
        // several times.
        if (event.key.repeat != 0) {
            break;
        }
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_BACKSPACE ||
            event.key.keysym.sym == SDLK_AC_BACK) {
            deliverLive(InputEvent::of(InputEvent::Kind::BackKey));
        } else if (event.key.keysym.sym == SDLK_F1 || event.key.keysym.sym == SDLK_MENU) {
            deliverLive(InputEvent::of(InputEvent::Kind::MenuKey));
        }
        break;
    // Touch screens also send mouse events made up from the finger; those are left out.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            // The button state is remembered so that moves and releases are passed on only after a
            // press was seen here. The mouse uses touch id 0.
            mMouseDown = true;
            deliverLive(touch(InputEvent::Kind::TouchBegan, {0, windowToFrame(float(event.button.x), float(event.button.y))}));
        }
        break;
    case SDL_MOUSEMOTION:
        if (mMouseDown && event.motion.which != SDL_TOUCH_MOUSEID) {
            deliverLive(touch(InputEvent::Kind::TouchMoved, {0, windowToFrame(float(event.motion.x), float(event.motion.y))}));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (mMouseDown && event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            mMouseDown = false;
            deliverLive(touch(InputEvent::Kind::TouchEnded, {0, windowToFrame(float(event.button.x), float(event.button.y))}));
        }
        break;
    case SDL_FINGERDOWN:
        deliverLive(touch(InputEvent::Kind::TouchBegan, fingerTouch(event.tfinger, false)));
        break;
    case SDL_FINGERMOTION:
        // A finger not seen going down is ignored; `fingerTouch` would otherwise give it an id and
        // the game would get a move without a beginning.
        if (mFingerIds.count(event.tfinger.fingerId) != 0) {
            deliverLive(touch(InputEvent::Kind::TouchMoved, fingerTouch(event.tfinger, false)));
        }
        break;
    case SDL_FINGERUP:
        if (mFingerIds.count(event.tfinger.fingerId) != 0) {
            // The lift is the last use of the id, so the entry is removed with it.
            deliverLive(touch(InputEvent::Kind::TouchEnded, fingerTouch(event.tfinger, true)));
        }
        break;
    default:
        break;
    }
    return true;
}

void SdlBackend::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Minimising can bring a loss of focus as well; the base class tells the game only about
        // the first of the two, and the same goes for coming back.
        enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        enterForeground();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The viewport has to follow the new output size, because both touch conversions read it.
        mRenderer->followOutputSize();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // The only window: closing it is quitting (SDL also sends SDL_QUIT).
        break;
    default:
        break;
    }
}

} // namespace gfx
