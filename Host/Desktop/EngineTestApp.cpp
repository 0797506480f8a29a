/*
 * Starts the engine test scene and passes the program's pauses on to the director and the audio
 * service. Launch sets the content scale before the scene is created, because the scene draws its
 * pictures at the scale in force at that moment. The two background methods mirror each other:
 * what one stops, the other must restart.
 */
#include "EngineTestApp.h"

#include "EngineTestScene.h"

#include "Engine/Director/Director.h"
#include "Engine/Platform/Services.h"

#include <SDL.h>

namespace qv {

namespace {

// A free TrueType font from the Debian package fonts-dejavu-core, used while the packaged
// resources carry no font table yet.
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

} // namespace

bool EngineTestApp::applicationDidFinishLaunching()
{
    gfx::Director* director = gfx::Director::getInstance();
    const gfx::Size frame = director->getFrameSize();
    // The default frame, 768 wide, gives scale 2; a frame up to 320 wide gives 1.
    director->setContentScaleFactor(frame.width > 320 ? 2 : 1);
    director->setDesignResolutionSize({384, 568}, gfx::ResolutionPolicy::NoBorder);
    director->setAnimationInterval(1.0 / 60);

    gfx::Services* services = director->getServices();
    // Must come before the scene is created, since its labels ask for Arial.
    if (services->fonts->getFontTable().lookup("Arial", services->fonts->getLanguage()).empty()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "test scene: labels use %s", kFallbackFont);
        services->fonts->setFontTable(*gfx::FontTable::parse(std::string("* * ") + kFallbackFont));
    }

    director->runWithScene(EngineTestScene::create());
    return true;
}

void EngineTestApp::applicationDidEnterBackground()
{
    gfx::Director* director = gfx::Director::getInstance();
    director->pause();
    director->getServices()->audio->pauseAllEffects();
    director->getServices()->audio->pauseMusic();
}

void EngineTestApp::applicationWillEnterForeground()
{
    gfx::Director* director = gfx::Director::getInstance();
    director->resume();
    director->getServices()->audio->resumeAllEffects();
    director->getServices()->audio->resumeMusic();
}

void EngineTestApp::applicationWillTerminate()
{
    // The test scene keeps nothing worth saving.
}

} // namespace qv
