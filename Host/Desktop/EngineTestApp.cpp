#include "EngineTestApp.h"

#include "EngineTestScene.h"

#include "Engine/Director/Director.h"
#include "Engine/Platform/Services.h"

namespace qv {

bool EngineTestApp::applicationDidFinishLaunching()
{
    gfx::Director* director = gfx::Director::getInstance();
    const gfx::Size frame = director->getFrameSize();
    director->setContentScaleFactor(frame.width > 320 ? 2 : 1);
    director->setDesignResolutionSize({384, 568}, gfx::ResolutionPolicy::NoBorder);
    director->setAnimationInterval(1.0 / 60);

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
