/*
 * Posts data messages to the command pool and the scene pool; a forwarded answer is first copied
 * through the message pool's makers, so without that pool it goes nowhere.
 */
#include "Data/Pool/GamePoolsOutput.h"

#include "Data/Pool/DataLog.h"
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

void GamePoolsOutput::postForwarded(SubjectInfoRegistry& answer)
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    if (messages == nullptr) {
        return;
    }
    // A receiver takes over the message it is given, so each pass makes a fresh copy and leaves
    // the answer with the caller; the command pool comes first.
    for (bool toCommands : {true, false}) {
        SubjectInfoRegistry* copy = messages->createRegistrySubjectInfo(answer.kind, answer.getOwnerRegisterID());
        if (copy == nullptr) {
            logDataError("a forwarded data message of kind 0x%x has no maker; nobody else sees it", answer.kind);
            return;
        }
        copy->fromClone(&answer);
        if (toCommands) {
            postToCommandPool(copy);
        } else {
            postToScenePool(copy);
        }
    }
}

} // namespace qv
