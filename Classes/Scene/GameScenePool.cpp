#include "Scene/GameScenePool.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/SubjectInfo_Dispatcher.h"

namespace qv {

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
}

void GameScenePool::destroyGameScenePool()
{
    if (GameCommandPool::getScenePool() == this) {
        GameCommandPool::setScenePool(nullptr);
    }
    currentScene = nullptr;
    replacedScene = nullptr;
}

void GameScenePool::enterScene(SubjectInfo_Dispatcher* scene)
{
    replacedScene = currentScene;
    currentScene = scene;
}

void GameScenePool::exitScene(SubjectInfo_Dispatcher* scene)
{
    if (scene != nullptr && scene == currentScene) {
        currentScene = nullptr;
        replacedScene = nullptr;
    }
}

void GameScenePool::threadProcessUpdate(float dt)
{
    processSubjectInfo(dt);
}

void GameScenePool::processSubject(SubjectInfo* info)
{
    if (currentScene != nullptr) {
        currentScene->subjectDispatch(info);
    }
    GfxSubjectProcess::processSubject(info);
}

} // namespace qv
