#include "Scene/AppDelegate.h"

#include "Data/GameInfomation.h"
#include "Data/InternalDataPool.h"
#include "Engine/Director/Director.h"
#include "Engine/Platform/Services.h"
#include "Kernel/Globals.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/CP_StorePurchase.h"
#include "Platform/Tz_GameCenter.h"
#include "Platform/Tz_Utils.h"
#include "Scene/Project.h"
#include "Scene/SI_SceneLoader.h"

namespace qv {

namespace {

// The narrowest design width, and the widest and tallest the screens are laid out for.
constexpr int kBaseWidth = 320;
constexpr int kMaxWidth = 384;
constexpr int kMaxHeight = 568;

gfx::AudioEngine* audio()
{
    gfx::Services* services = gfx::Director::getInstance()->getServices();
    return services != nullptr ? services->audio.get() : nullptr;
}

} // namespace

gfx::Size AppDelegate::designSizeForFrame(gfx::Size framePixels)
{
    const int width = static_cast<int>(framePixels.width);
    const int height = static_cast<int>(framePixels.height);
    int scale = width / kBaseWidth;
    if (scale <= 0) {
        scale = 1;
    }
    int designWidth = width / scale;
    int designHeight = height / scale;
    if (designWidth > kMaxWidth) {
        designWidth = kBaseWidth;
    }
    if (designHeight > kMaxHeight) {
        designHeight = kMaxHeight;
    }
    return {static_cast<float>(designWidth), static_cast<float>(designHeight)};
}

bool AppDelegate::applicationDidFinishLaunching()
{
    gfx::Director* director = gfx::Director::getInstance();
    const gfx::Size design = designSizeForFrame(director->getFrameSize());
    gScreenWidth = static_cast<int>(design.width);
    gScreenHeight = static_cast<int>(design.height);
    director->setDesignResolutionSize(design, gfx::ResolutionPolicy::NoBorder);
    director->setAnimationInterval(1.0 / 60);

    Tz_Utils::shared()->setExitCallback(&uninstallProject);
    installProject();
    // Settles store purchases for the whole run, first the one a previous run left waiting.
    SI_GameCommandProcess::addGameCommand(new CP_StorePurchase());
    SI_SceneLoader::requestScene(eGameScene_Logo);
    Tz_GameCenter::shared()->requeustConnection();
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    gfx::Director::getInstance()->pause();
    if (gIsStart) {
        GameScenePool* scenes = GameScenePool::vObject.load();
        if (GameScene* scene = scenes != nullptr ? scenes->getCurrentScene() : nullptr) {
            scene->onEnterBackground();
        }
    }
    if (gfx::AudioEngine* sound = audio()) {
        sound->pauseAllEffects();
        sound->pauseMusic();
    }
    if (gIsStart) {
        if (InternalDataPool* data = InternalDataPool::getPointer()) {
            data->saveObserve();
        }
    }
}

void AppDelegate::applicationWillEnterForeground()
{
    gfx::Director::getInstance()->resume();
    if (gfx::AudioEngine* sound = audio()) {
        sound->resumeAllEffects();
        sound->resumeMusic();
    }
    if (gIsStart) {
        if (InternalDataPool* data = InternalDataPool::getPointer()) {
            InternalDataPool::sendTableCode(eInternalData_GameInfomation, GameInfomation::kCodeForeground,
                                            data->getRegisterID());
        }
    }
    Tz_GameCenter::shared()->requeustConnection();
}

void AppDelegate::applicationWillTerminate()
{
    Tz_Utils::shared()->runExitCallback();
}

} // namespace qv
