/*
 * Shows one picture and then asks for the main menu. The sprite request is answered in
 * reciverLogo, which starts the fades and hands the entity to the UI layer; logoFinished is
 * reached either from the end of that sequence or directly when no sprite came.
 */
#include "Scene/LogoScene.h"

#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/Sequence.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoader.h"
#include "Scene/GameScenePool.h"
#include "Scene/SI_SceneLoader.h"

namespace qv {

LogoScene* LogoScene::create()
{
    auto* scene = new LogoScene();
    scene->autorelease();
    return scene;
}

LogoScene::LogoScene() : GameScene(eGameScene_Logo)
{
    // During construction a virtual call runs this class's own version, so an override in a
    // subclass would not be reached; the same holds in the destructor.
    initLogoScene();
}

LogoScene::~LogoScene()
{
    destroyLogoScene();
}

void LogoScene::createLayer()
{
    createUILayers();
}

void LogoScene::loadResource()
{
    requestPicture(kLogoPicture, &LogoScene::reciverLogo);
}

void LogoScene::reciverLogo(void*, void* message)
{
    Entity* logo = messageCast<SI_NormalEntityLoader>(message)->takeEntity();
    // Without a logo there is no action to end the scene, so it moves on at once.
    if (logo == nullptr) {
        logoFinished();
        return;
    }
    logo->setLocalPosition(gScreenWidth / 2, gScreenHeight / 2);
    logo->setOpacity(0);
    logo->runGfxAction(gfx::Sequence::create({gfx::FadeIn::create(kFadeSeconds), gfx::FadeOut::create(kFadeSeconds),
                                              gfx::CallFunc::create(this, &LogoScene::logoFinished)}));
    GameScenePool::sendEntity(logo, kLayerUI, getSceneType(), getRegisterID());
}

void LogoScene::logoFinished()
{
    SI_SceneLoader::requestScene(eGameScene_MainMenu, eGameScene_TransNone, getRegisterID());
}

} // namespace qv
