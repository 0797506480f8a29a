/*
 * Carries the program's life cycle into the game: launch, background, foreground and termination
 * each drive the director, the sound and the game's data. Launch goes through the design size, the
 * resource check, the project's installation and the first scene request, and stops early when the
 * check fails. The background and foreground handlers mirror each other; both reach scenes and
 * data only while gIsStart is set, and test each pool pointer before using it.
 */
#include "Scene/AppDelegate.h"

#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/GameInfomation.h"
#include "Engine/Base/Log.h"
#include "Engine/Director/Device.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Resources/FileReader.h"
#include "Kernel/Globals.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Platform/Tz_GameCenter.h"
#include "Platform/Tz_Utils.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/CP_StorePurchase.h"
#include "Scene/Project.h"
#include "Scene/SI_SceneLoader.h"

namespace qv {

namespace {

// The narrowest design width, and the widest and tallest the screens are laid out for.
constexpr int kBaseWidth = 320;
constexpr int kMaxWidth = 384;
constexpr int kMaxHeight = 568;

// Null when there are no services or they carry no sound engine. Both callers test the result, so
// pausing and resuming also work without sound.
gfx::AudioEngine* audio()
{
    gfx::Services* services = gfx::Director::getInstance()->getServices();
    return services != nullptr ? services->audio.get() : nullptr;
}

// Whether the packaged resources are there: the localized texts of the device's language, which
// every screen needs. Without them nothing could be shown, and each part of the game would fail
// on its own; the game stops at once instead, saying why in one line.
bool hasPackagedResources()
{
    const gfx::Services* services = gfx::Director::getInstance()->getServices();
    if (services == nullptr || services->fileUtils == nullptr) {
        gfx::logCritical("the game cannot start: no files are installed");
        return false;
    }
    // Without a device service the check looks in the "eng" folder.
    const char* language = services->device != nullptr ? gfx::languageCode(services->device->getLanguage()) : "eng";
    const std::string texts =
        services->fileUtils->getResourceRoot() + language + "/" + InternalDataPool::kLocalizedFileName;
    if (!gfx::FileReader::isRegularFile(texts)) {
        gfx::logCritical("the game cannot start: its resources are missing (no %s)", texts.c_str());
        return false;
    }
    return true;
}

} // namespace

gfx::Size AppDelegate::designSizeForFrame(gfx::Size framePixels)
{
    const int width = static_cast<int>(framePixels.width);
    const int height = static_cast<int>(framePixels.height);
    // Whole-number division: a frame of 1080 x 1920 gives scale 3 and a design of 360 x 640, whose
    // height is then cut to 568. A frame narrower than 320 gives scale 0, which has to become 1
    // before it is used as a divisor.
    int scale = width / kBaseWidth;
    if (scale <= 0) {
        scale = 1;
    }
    int designWidth = width / scale;
    int designHeight = height / scale;
    // A frame 800 wide holds 320 twice and gives 400. That is over 384, so the width drops to 320
    // and not to the limit itself.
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
    // Tested before the exit callback is registered and the project installed, so a failed launch
    // leaves nothing for applicationWillTerminate to tear down.
    if (!hasPackagedResources()) {
        return false;
    }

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
    // Saving comes last, after the current scene has had its onEnterBackground call.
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
