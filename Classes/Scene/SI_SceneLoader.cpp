/*
 * Carries a scene change to the scene pool: requestScene gets a loader from the message pool,
 * fills it in and posts it, while fromClone copies the scene and transition onto another loader.
 */
#include "Scene/SI_SceneLoader.h"

#include "Kernel/MessageCast.h"
#include "Kernel/SubjectInfoPool.h"
#include "Scene/GameScenePool.h"

namespace qv {

SI_SceneLoader::SI_SceneLoader(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_SceneLoader::fromClone(SubjectInfo* other)
{
    if (auto* loader = messageAs<SI_SceneLoader>(other)) {
        transType = loader->transType;
        sceneType = loader->sceneType;
    }
}

bool SI_SceneLoader::requestScene(int type, int trans, int owner, int delayFrame)
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    // Without a message pool, as after uninstallProject, nothing is posted and the caller gets
    // false.
    if (messages == nullptr) {
        return false;
    }
    auto* loader = messageCast<SI_SceneLoader>(messages->createRegistrySubjectInfo(kKind, owner));
    if (loader == nullptr) {
        return false;
    }
    loader->sceneType = type;
    loader->transType = trans;
    loader->delayFrame = delayFrame;
    return SubjectInfoPool::postSubjectInfo(GameScenePool::getPointer(), loader);
}

} // namespace qv
