#include "Scene/Project.h"

#include "Data/Pool/InternalDataPool.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Job/JobPool.h"
#include "Kernel/CommandProcess.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/Globals.h"
#include "Kernel/RegistryPool.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"
#include "Scene/Global/Resource/NoticeBox.h"
#include "Scene/SI_GfxExit.h"

#include <vector>

namespace qv {

namespace {

// Makes the pool `T`, also after an earlier run of the game in this process ended it.
template <typename T>
T* startPool()
{
    Singleton<T>::vIsExit.store(false);
    return Singleton<T>::getPointer();
}

template <typename T>
void endPool()
{
    Singleton<T>::destroyPointer();
}

// Passes enough for the registry to end what was handed to it, and what that hands on.
constexpr int kSettlePasses = 100;

// Lets the registry end what was handed to it (and what that hands on) while it still stands, so
// that each entry leaves the registry as it ends rather than being ended a second time with the
// entries still registered when the registry itself ends.
void settleRegistry()
{
    if (RegistryPool* registry = RegistryPool::vObject.load()) {
        for (int pass = 0; pass < kSettlePasses && !registry->isIdleRegistry(); ++pass) {
            registry->update(0);
        }
    }
}

// Ends what the game still runs while every pool stands: the command processes go to the
// registry, the current scene lets go of its layers and screens, and the registry ends them.
void endRunningGame()
{
    if (GameCommandPool* commands = GameCommandPool::vObject.load()) {
        CommandProcess* running = commands->getCommandProcess();
        const std::vector<GameCommandProcess*> processes(running->begin(), running->end());
        for (GameCommandProcess* process : processes) {
            process->deleteCommandSource();
        }
    }
    if (GameScenePool* scenes = GameScenePool::vObject.load()) {
        scenes->exitScene(scenes->getCurrentScene());
    }
    settleRegistry();
}

} // namespace

void installProject()
{
    startPool<RegistryPool>();
    startPool<SubjectInfoPool>();
    ResourcePool::addSubjectInfoMakers();
    SubjectInfoPool::getPointer()->createRegistry();
    startPool<JobPool>();
    startPool<InternalDataPool>();
    ResourcePool* resources = startPool<ResourcePool>();
    // The system layouts, which message boxes ask for by name.
    resources->addLayoutCreator("messagebox_confirm", &MessageBoxConfirm::createUI);
    resources->addLayoutCreator("messagebox_alter", &MessageBoxAlter::createUI);
    resources->addLayoutCreator("notice", &NoticeBox::createUI);
    startPool<GameScenePool>();
    startPool<GameCommandPool>();
    gIsStart = true;
}

void uninstallProject()
{
    gIsStart = false;
    endRunningGame();
    // (The pools as they are: asking for a missing one would make it.)
    if (JobPool* jobs = JobPool::vObject.load()) {
        jobs->destroyThreadPool();
    }
    if (RegistryPool* registry = RegistryPool::vObject.load()) {
        registry->destroyThreadPool();
    }
    endPool<JobPool>();
    endPool<InternalDataPool>();
    endPool<ResourcePool>();
    endPool<GameScenePool>();
    endPool<GameCommandPool>();

    // The message pool ends while the registry still stands: the messages waiting in its stores
    // are registry entries too, and leave the registry as they end. (Handed to the registry
    // instead, they would be ended twice, by the pool and as orphans of the pool's register.)
    endPool<SubjectInfoPool>();
    // The messages the pools still held, and the entities those held, end now.
    settleRegistry();
    endPool<RegistryPool>();

    if (gfx::Services* services = gfx::Director::getInstance()->getServices()) {
        if (services->audio != nullptr) {
            services->audio->end();
        }
    }
}

void exitProject()
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    if (messages == nullptr) {
        return;
    }
    SubjectInfoRegistry* exit = messages->createRegistrySubjectInfo(SI_GfxExit::kKind, 0);
    if (exit == nullptr) {
        return;
    }
    exit->successMsg();
    SubjectInfoPool::postSubjectInfo(GameScenePool::getPointer(), exit);
}

void exitGfx()
{
    gfx::Director::getInstance()->end();
}

} // namespace qv
