/*
 * Starts the engine for a platform, passes application events to the delegate and shuts everything
 * down again. Construction builds the services and gives them to the director, which the other
 * methods then go through. Launch remembers the delegate, so later background, foreground and
 * terminate events reach it. After termination those events are ignored.
 */
#include "Engine/Platform/Backend.h"

#include "Engine/Director/Director.h"
#include "Engine/Platform/ApplicationDelegate.h"
#include "Engine/Platform/Services.h"
#include "Engine/Resources/Image.h"

#include <SDL.h>

#include <filesystem>

namespace gfx {

Backend::Backend(BackendConfig config, std::unique_ptr<AudioEngine> (*makeAudio)(const FileUtils&),
                 std::unique_ptr<Device> device)
{
    if (config.writablePath.empty()) {
        config.writablePath = FileUtils::defaultWritablePath("", "puzzlebattle");
    }
    std::unique_ptr<Services> services = Services::create(config.resourceRoot, config.writablePath);
    // Audio is built from the file utilities, so the services must exist first; likewise the
    // device must be stored before its language is read below.
    services->audio = makeAudio(*services->fileUtils);
    services->device = std::move(device);
    services->fonts->setLanguage(languageCode(services->device->getLanguage()));
    // Without a table the font library says so for the first label that needs a font; a run
    // without any resources is stopped by the game with one message of its own.
    if (services->fileUtils->isFileExist(config.fontTable)) {
        services->fonts->loadFontTable(config.fontTable);
    }

    Director* director = Director::getInstance();
    // Ownership passes to the director here, and the local pointer is empty afterwards.
    director->setServices(std::move(services));
    director->setFrameSize(config.frameSize);
}

Backend::~Backend()
{
    terminate();
}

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
    // Stands as the reason when there is no frame, since the test below then never reaches
    // savePng.
    std::string error = "no frame was drawn";
    if (frame == nullptr || !frame->savePng(path, &error)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "cannot save the screenshot %s: %s", path.c_str(), error.c_str());
        return false;
    }
    // With an error code, absolute returns an empty path on failure instead of throwing, and the
    // path as given is logged.
    std::error_code ignored;
    const std::filesystem::path written = std::filesystem::absolute(path, ignored);
    SDL_Log("saved the screenshot %s", written.empty() ? path.c_str() : written.c_str());
    return true;
}

bool Backend::launch(ApplicationDelegate& delegate)
{
    mDelegate = &delegate;
    return delegate.applicationDidFinishLaunching();
}

void Backend::enterBackground()
{
    // A repeated event stops here, so the delegate gets background and foreground calls strictly
    // in turn.
    if (mInBackground || mTerminated) {
        return;
    }
    mInBackground = true;
    if (mDelegate != nullptr) {
        mDelegate->applicationDidEnterBackground();
    }
}

void Backend::enterForeground()
{
    if (!mInBackground || mTerminated) {
        return;
    }
    mInBackground = false;
    if (mDelegate != nullptr) {
        mDelegate->applicationWillEnterForeground();
    }
}

void Backend::terminate()
{
    if (mTerminated) {
        return;
    }
    // Set before the delegate is called, so a nested call, or the destructor after an explicit
    // terminate, does nothing.
    mTerminated = true;
    if (mDelegate != nullptr) {
        mDelegate->applicationWillTerminate();
    }
    // The delegate has been told while the services still existed. Audio ends next, and the
    // director goes last because the services are reached through it.
    if (Services* services = Director::getInstance()->getServices()) {
        services->audio->end();
    }
    Director::getInstance()->setRenderer(nullptr);
    Director::destroyInstance();
}

} // namespace gfx
