/*
 * Routes the data pool's messages to the command pool, the scene pool, or both; a forwarded
 * message is cloned for the first, and the second takes over the original.
 */
#include "Data/GamePoolsOutput.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

void GamePoolsOutput::postToCommandPool(SubjectInfoRegistry* info)
{
    GameCommandPool::sendSubjectInfo(info);
}

void GamePoolsOutput::postToScenePool(SubjectInfoRegistry* info)
{
    SubjectInfoPool::postSubjectInfo(GameCommandPool::getScenePool(), info);
}

void GamePoolsOutput::postForwarded(SubjectInfoRegistry* info)
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    // The copy is made while the original is still ours to read; without a message pool or a copy,
    // only the scene pool is served.
    if (SubjectInfoRegistry* copy =
            messages != nullptr ? messages->createRegistrySubjectInfo(info->kind, info->getOwnerRegisterID()) : nullptr) {
        copy->fromClone(info);
        postToCommandPool(copy);
    }
    postToScenePool(info);
}

} // namespace qv
