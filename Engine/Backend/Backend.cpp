/*
 * Carries the game from start to exit on behalf of the concrete backends. The constructor builds
 * the services and gives them to the director, `launch` brings in the delegate, and `runFrame`
 * delivers the input that is due before stepping the director. Live and played-back input meet in
 * `deliver`, which stamps the frame number, calls the game and then tells the recorder. After
 * `terminate` has set its flag, neither input nor frames get through.
 */
#include "Engine/Backend/Backend.h"

#include "Engine/Backend/ApplicationDelegate.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Director/Touch.h"
#include "Engine/Resources/Image.h"

#include <SDL.h>

#include <filesystem>

namespace gfx {

// The order matters: the audio engine needs the file utilities the services have just created, and
// the fonts need the language of the installed device. The director receives the services only
// when they are complete.
Backend::Backend(BackendConfig config, std::unique_ptr<AudioEngine> (*makeAudio)(const FileUtils&),
                 std::unique_ptr<Device> device)
    : mBeforeFrame(std::move(config.beforeFrame))
{
    if (config.writablePath.empty()) {
        config.writablePath = FileUtils::defaultWritablePath("", "puzzlebattle");
    }
    std::unique_ptr<Services> services = Services::create(config.resourceRoot, config.writablePath);
    services->audio = makeAudio(*services->fileUtils);
    services->device = std::move(device);
    services->fonts->setLanguage(languageCode(services->device->getLanguage()));
    // Without a table the font library says so for the first label that needs a font; a run
    // without any resources is stopped by the game with one message of its own.
    if (services->fileUtils->isFileExist(config.fontTable)) {
        services->fonts->loadFontTable(config.fontTable);
    }

    Director* director = Director::getInstance();
    director->setServices(std::move(services));
    director->setFrameSize(config.frameSize);
}

Backend::~Backend()
{
    terminate();
}

// Dereferences without a check, so it may be called only between construction and the exit path.
Services& Backend::getServices() const
{
    return *Director::getInstance()->getServices();
}

void Backend::setRenderer(Renderer* renderer)
{
    Director::getInstance()->setRenderer(renderer);
}

bool Backend::saveScreenshot(const Image* frame, const std::string& path)
{
    // This text is logged only when there is no frame; otherwise `savePng` is handed the string to
    // report its own failure.
    std::string error = "no frame was drawn";
    if (frame == nullptr || !frame->savePng(path, &error)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cannot save the screenshot %s: %s", path.c_str(), error.c_str());
        return false;
    }
    std::error_code ignored;
    const std::filesystem::path written = std::filesystem::absolute(path, ignored);
    // If the absolute path cannot be worked out, it comes back empty and the path is logged as it
    // was given.
    SDL_Log("saved the screenshot %s", written.empty() ? path.c_str() : written.c_str());
    return true;
}

bool Backend::launch(ApplicationDelegate& delegate)
{
    // Stored before the call, so a delegate that refuses to start still hears
    // applicationWillTerminate.
    mDelegate = &delegate;
    return delegate.applicationDidFinishLaunching();
}

void Backend::enterBackground()
{
    deliverLive(InputEvent::of(InputEvent::Kind::Background));
}

void Backend::enterForeground()
{
    deliverLive(InputEvent::of(InputEvent::Kind::Foreground));
}

void Backend::playInput(std::vector<InputEvent> events)
{
    // Replaces any earlier list and starts from its first event. Even an empty list shuts out live
    // input, and it stays shut out after the last event has been played.
    mPlayback = std::move(events);
    mPlaybackNext = 0;
    mPlaying = true;
}

void Backend::deliverLive(const InputEvent& event)
{
    if (!mPlaying) {
        deliver(event);
    }
}

void Backend::runFrame(float dt)
{
    // At frame 5, events for frames 3, 5 and 7 give two deliveries, and the third waits. The list
    // is not sorted, so an early event placed behind a later one waits for it.
    while (mPlaybackNext < mPlayback.size() && mPlayback[mPlaybackNext].frame <= mFrameNumber && !mTerminated) {
        deliver(mPlayback[mPlaybackNext++]);
    }
    // An event just delivered may have led to the exit path, after which the director must not be
    // stepped.
    if (mTerminated) {
        return;
    }
    if (mBeforeFrame) {
        mBeforeFrame();
    }
    Director::getInstance()->mainLoop(dt);
    ++mFrameNumber;
}

void Backend::deliver(InputEvent event)
{
    if (mTerminated) {
        return;
    }
    // The event is a copy, and its own number is overwritten: one played back late is recorded
    // with the frame it really reached.
    event.frame = mFrameNumber;
    Director* director = Director::getInstance();
    const std::vector<TouchPoint> touch{TouchPoint{event.touchId, event.location}};
    switch (event.kind) {
    case InputEvent::Kind::TouchBegan:
        director->handleTouchesBegan(touch);
        break;
    case InputEvent::Kind::TouchMoved:
        director->handleTouchesMoved(touch);
        break;
    case InputEvent::Kind::TouchEnded:
        director->handleTouchesEnded(touch);
        break;
    case InputEvent::Kind::TouchCancelled:
        director->handleTouchesCancelled(touch);
        break;
    case InputEvent::Kind::BackKey:
        director->handleBackKey();
        break;
    case InputEvent::Kind::MenuKey:
        director->handleMenuKey();
        break;
    case InputEvent::Kind::Background:
        // Returning here, rather than breaking, keeps a repeated notice from the recorder as well
        // as from the delegate.
        if (mInBackground) {
            return;
        }
        mInBackground = true;
        if (mDelegate != nullptr) {
            mDelegate->applicationDidEnterBackground();
        }
        break;
    case InputEvent::Kind::Foreground:
        if (!mInBackground) {
            return;
        }
        mInBackground = false;
        if (mDelegate != nullptr) {
            mDelegate->applicationWillEnterForeground();
        }
        break;
    }
    if (mRecorder) {
        mRecorder(event);
    }
}

void Backend::terminate()
{
    if (mTerminated) {
        return;
    }
    // Set first, so that a nested call from the delegate returns at once and the steps below run a
    // single time.
    mTerminated = true;
    if (mDelegate != nullptr) {
        mDelegate->applicationWillTerminate();
    }
    if (Services* services = Director::getInstance()->getServices()) {
        services->audio->end();
    }
    // The services and director are still in place while the delegate saves; only then is the
    // borrowed renderer withdrawn and the director destroyed.
    Director::getInstance()->setRenderer(nullptr);
    Director::destroyInstance();
}

} // namespace gfx
