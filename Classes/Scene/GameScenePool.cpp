#include "Scene/GameScenePool.h"

#include "Data/Messages/SI_InternalData.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/TransitionFade.h"
#include "Engine/Director/TransitionFlip.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_SceneMessage.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Messages/SI_EntityDelete.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Scene/Campaign.h"
#include "Scene/CharacterSelect.h"
#include "Scene/LogoScene.h"
#include "Scene/MainMenu.h"
#include "Scene/SI_GfxExit.h"
#include "Scene/SI_SceneLoader.h"
#include "Scene/Stage.h"

namespace qv {

namespace {

// Every transition of the game takes half a second.
constexpr float kTransitionSeconds = 0.5f;

} // namespace

GameScenePool::GameScenePool()
{
    initGameScenePool();
}

GameScenePool::~GameScenePool()
{
    destroyGameScenePool();
}

void GameScenePool::initGameScenePool()
{
    GameCommandPool::setScenePool(this);
    if (SubjectInfoPool* messages = SubjectInfoPool::getPointer()) {
        messages->addSubjectInfoMaker(SI_SceneLoader::kKind, &SubjectInfoPool::makeSubjectInfo<SI_SceneLoader>);
        messages->addSubjectInfoMaker(SI_GfxExit::kKind, &SubjectInfoPool::makeSubjectInfo<SI_GfxExit>);
    }
}

void GameScenePool::destroyGameScenePool()
{
    if (GameCommandPool::getScenePool() == this) {
        GameCommandPool::setScenePool(nullptr);
    }
    // The current scene lets go of its layers and screens now, while the pools they return their
    // pictures and messages to still stand; the director still shows the emptied scene.
    if (currentScene != nullptr) {
        exitScene(currentScene.get());
    }
    transitionScene = nullptr;
}

GameScene* GameScenePool::createScene(int type)
{
    switch (type) {
    case eGameScene_Logo:
        return LogoScene::create();
    case eGameScene_MainMenu:
        return MainMenu::create();
    case eGameScene_CharacterSelect:
        return CharacterSelect::create();
    case eGameScene_Stage:
        return Stage::create();
    case eGameScene_Campaign:
        return Campaign::create();
    default:
        return nullptr;
    }
}

gfx::Scene* GameScenePool::createSceneTrans(int trans, GameScene* scene)
{
    switch (trans) {
    case eGameScene_TransFlipY:
        return gfx::TransitionFlip::create(kTransitionSeconds, scene, gfx::TransitionFlip::Axis::Vertical);
    case eGameScene_TransFlipX:
        return gfx::TransitionFlip::create(kTransitionSeconds, scene, gfx::TransitionFlip::Axis::Horizontal);
    case eGameScene_TransFade:
        return gfx::TransitionFade::create(kTransitionSeconds, scene);
    default:
        return scene;
    }
}

bool GameScenePool::sendEntity(Entity* entity, int layerID, int sceneType, int owner)
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    if (entity == nullptr || messages == nullptr) {
        return false;
    }
    auto* sender = messageCast<SI_EntitySender>(messages->createRegistrySubjectInfo(SI_EntitySender::kKind, owner));
    if (sender == nullptr) {
        return false;
    }
    sender->addEntity(entity);
    sender->sceneType = sceneType;
    sender->addObserveID(layerID);
    return SubjectInfoPool::postSubjectInfo(getPointer(), sender);
}

bool GameScenePool::deleteEntity(Entity* entity, int layerID, int sceneType, int owner)
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    if (entity == nullptr || messages == nullptr) {
        return false;
    }
    auto* deletion = messageCast<SI_EntityDelete>(messages->createRegistrySubjectInfo(SI_EntityDelete::kKind, owner));
    if (deletion == nullptr) {
        return false;
    }
    deletion->addEntity(entity);
    deletion->sceneType = sceneType;
    deletion->removeMode = SI_EntityDelete::kModeRemove;
    deletion->addObserveID(layerID);
    return SubjectInfoPool::postSubjectInfo(getPointer(), deletion);
}

void GameScenePool::enterScene(GameScene* scene)
{
    replacedScene = currentScene.get();
    currentScene.reset(scene);
}

void GameScenePool::exitScene(GameScene* scene)
{
    if (scene == nullptr || scene != currentScene.get()) {
        return;
    }
    // Kept alive until it is cleared: the pool's reference may be the last one.
    const gfx::RefPtr<GameScene> leaving = currentScene;
    currentScene = nullptr;
    replacedScene = nullptr;
    transitionScene = nullptr;
    leaving->sceneClear();
}

void GameScenePool::threadProcessUpdate(float dt)
{
    if (currentScene != nullptr) {
        // Kept alive through its update: a layer may end the scene's run meanwhile.
        const gfx::RefPtr<GameScene> scene = currentScene;
        scene->updateGameScene(dt);
    }
    processSubjectInfo(dt);
}

void GameScenePool::changeScene(SI_SceneLoader* loader)
{
    SI_GameCommandProcess::allClearGameCommand();
    GameScene* scene = createScene(loader->sceneType);
    loader->successMsg();
    if (scene == nullptr) {
        return;
    }
    gfx::Scene* shown = createSceneTrans(loader->transType, scene);
    transitionScene.reset(shown != scene ? shown : nullptr);
    gfx::Director* director = gfx::Director::getInstance();
    if (director->getRunningScene() != nullptr) {
        director->replaceScene(shown);
    } else {
        director->runWithScene(shown);
    }
}

bool GameScenePool::isCurrentSceneFor(int sceneType, bool anySceneToo) const
{
    if (currentScene == nullptr) {
        return false;
    }
    return sceneType == currentScene->getSceneType() || (anySceneToo && sceneType == eGameScene_Current);
}

void GameScenePool::processSubject(SubjectInfo* info)
{
    // Kept alive through the delivery: a message may end the scene's run meanwhile.
    const gfx::RefPtr<GameScene> scene = currentScene;
    switch (info->kind) {
    case SI_SceneLoader::kKind:
        changeScene(messageCast<SI_SceneLoader>(info));
        break;
    case SI_SceneMessage::kKind:
        if (isCurrentSceneFor(messageCast<SI_SceneMessage>(info)->sceneType, false)) {
            scene->subjectDispatch(info);
        }
        break;
    case SI_EntityDelete::kKind:
        // A deletion goes to the layers that hold its entities, even when they belong to a scene
        // that is on its way out; entities no layer holds any more are let go with the message.
        messageCast<SI_EntityDelete>(info)->dispatchToOwnLayers();
        break;
    case SI_EntitySender::kKind:
        if (isCurrentSceneFor(messageCast<SI_EntitySender>(info)->sceneType, true)) {
            scene->subjectDispatch(info);
        }
        break;
    default:
        if (scene != nullptr) {
            scene->subjectDispatch(info);
        }
        break;
    }
    GfxSubjectProcess::processSubject(info);
    // This pool's copy of a data answer ends here, whoever saw it.
    if (messageAs<SI_InternalData>(info) != nullptr) {
        info->successMsg();
        info->autoReturn = true;
    }
}

} // namespace qv
