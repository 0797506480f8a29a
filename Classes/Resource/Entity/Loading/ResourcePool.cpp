/*
 * Sets up and tears down the loading side of the game: message makers, folders, the shared texture
 * loader and the five observers that use it. Construction runs initPool and destruction runs
 * destroyPool, in opposite orders, because observers hold plain pointers to the loader. Beyond
 * that it forwards posted messages to the pool, empties the observers' reuse caches and keeps a
 * table of layout creation functions.
 */
#include "Resource/Entity/Loading/ResourcePool.h"

#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Gap/GapEntityObserve.h"
#include "Resource/Entity/Loading/AnimationEntityObserve.h"
#include "Resource/Entity/Loading/EntityObserveProcess.h"
#include "Resource/Entity/Loading/NomalEntityObserve.h"
#include "Resource/Entity/Loading/TextureLoader.h"
#include "Resource/Entity/Loading/TextureObserve.h"
#include "Resource/Entity/Loading/UIEntityObserve.h"
#include "Resource/Entity/Messages/EntitySortRegistryQueue.h"
#include "Resource/Entity/Messages/SI_EntityDelete.h"
#include "Resource/Entity/Messages/SI_EntityMoveType.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Resource/Entity/Messages/SI_EntitySort.h"
#include "Resource/Entity/Messages/SI_TextureLoader.h"
#include "Resource/Entity/Messages/SI_TextureReturn.h"

namespace qv {

ResourcePool::ResourcePool()
{
    // A virtual call from a constructor reaches this class's own initPool, not an override in a
    // derived class; the same holds for destroyPool in the destructor.
    initPool();
}

ResourcePool::~ResourcePool()
{
    destroyPool();
}

void ResourcePool::addSubjectInfoMakers()
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    // Without a message pool nothing is registered, so that pool has to exist before this one is
    // made.
    if (messages == nullptr) {
        return;
    }
    messages->addSubjectInfoMaker(SI_EntityDelete::kKind, &SubjectInfoPool::makeSubjectInfo<SI_EntityDelete>);
    messages->addSubjectInfoMaker(SI_EntityMoveType::kKind, &SubjectInfoPool::makeSubjectInfo<SI_EntityMoveType>);
    messages->addSubjectInfoMaker(SI_TextureReturn::kKind, &SubjectInfoPool::makeSubjectInfo<SI_TextureReturn>);
    messages->addSubjectInfoMaker(SI_EntitySender::kKind, &SubjectInfoPool::makeSubjectInfo<SI_EntitySender>);
    messages->addSubjectInfoMaker(SI_TextureLoader::kKind, &SubjectInfoPool::makeSubjectInfo<SI_TextureLoader>);
    // The check keeps a repeated call from allocating a second queue for a kind that already has
    // one.
    if (!messages->isRecycledKind(SI_EntitySort::kKind)) {
        // Filled by the message pool's createRegistry at start; a store made later fills itself
        // on first use.
        messages->addRecycledQueue(SI_EntitySort::kKind, new EntitySortRegistryQueue(messages->getRegisterID()));
    }
}

bool ResourcePool::sendSubjectInfo(SubjectInfoRegistry* info)
{
    return SubjectInfoPool::postSubjectInfo(getPointer(), info);
}

void ResourcePool::initPool()
{
    addSubjectInfoMakers();
    folders = ResourceFolders::fromGame();
    // Made before the observers, which receive its raw pointer; those based on
    // EntityObserveProcess already register with it in their constructors and deregister in their
    // destructors.
    textureLoader = std::make_unique<TextureLoader>(folders);
    attachObserve(TextureObserve::kObserveID, new TextureObserve(this, textureLoader.get()));
    attachObserve(NomalEntityObserve::kObserveID, new NomalEntityObserve(this, textureLoader.get()));
    attachObserve(AnimationEntityObserve::kObserveID, new AnimationEntityObserve(this, textureLoader.get()));
    attachObserve(GapEntityObserve::kObserveID, new GapEntityObserve(this, textureLoader.get(), folders));
    attachObserve(UIEntityObserve::kObserveID, new UIEntityObserve(this));
}

void ResourcePool::destroyPool()
{
    // The observers (their waiting requests and reuse caches) go while the texture loader they
    // give textures back to still lives.
    destroySubjectProcess();
    textureLoader.reset();
    layoutCreators.clear();
}

void ResourcePool::releaseReuseCaches()
{
    for (const int observeID : {kTextureObserve, kNomalEntityObserve, kAnimationEntityObserve, kGapEntityObserve,
                                kUIEntityObserve}) {
        // The cast gives null for an id with no observer, or with one not derived from
        // EntityObserveProcess, and such ids are skipped.
        if (auto* observer = dynamic_cast<EntityObserveProcess*>(getObserve(observeID))) {
            observer->releaseReuseCache();
        }
    }
}

void ResourcePool::addLayoutCreator(const std::string& layoutName, SI_BuilderUIEntityLoader::CreateFunction create)
{
    // A null function removes the entry, so the table holds no null functions and a null from
    // findLayoutCreator means the name is not registered.
    if (create == nullptr) {
        layoutCreators.erase(layoutName);
    } else {
        layoutCreators[layoutName] = create;
    }
}

SI_BuilderUIEntityLoader::CreateFunction ResourcePool::findLayoutCreator(const std::string& layoutName) const
{
    auto found = layoutCreators.find(layoutName);
    return found != layoutCreators.end() ? found->second : nullptr;
}

} // namespace qv
