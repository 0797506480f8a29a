/*
 * Makes messages by kind and takes them back. A kind with a recycled store is served from that
 * store and returns to it; other kinds are built by their maker and later passed in one batch to
 * the registry for removal. One lock guards both maps and the pooled flags, and it is released
 * before a maker or the registry is called. After destroySubjectInfoPool no kind can be made until
 * makers or stores are added again.
 */
#include "Kernel/SubjectInfoPool.h"

#include "Kernel/RegistryTruck.h"
#include "Kernel/SI_GameCommandKindProcess.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SI_SceneMessage.h"
#include "Kernel/SI_ScreenInfo.h"
#include "Kernel/SI_TouchInfo.h"
#include "Kernel/Subject.h"
#include "Kernel/SubjectInfoRegistry.h"
#include "Kernel/TouchInfoRegistryQueue.h"

namespace qv {

SubjectInfoPool::SubjectInfoPool()
{
    initSubjectInfoPool();
}

SubjectInfoPool::~SubjectInfoPool()
{
    destroySubjectInfoPool();
}

void SubjectInfoPool::initSubjectInfoPool()
{
    addSubjectInfoMaker(SI_Message::kKind, &makeSubjectInfo<SI_Message>);
    addSubjectInfoMaker(SI_SceneMessage::kKind, &makeSubjectInfo<SI_SceneMessage>);
    addSubjectInfoMaker(SI_GameCommandProcess::kKind, &makeSubjectInfo<SI_GameCommandProcess>);
    addSubjectInfoMaker(SI_GameCommandKindProcess::kKind, &makeSubjectInfo<SI_GameCommandKindProcess>);
    addSubjectInfoMaker(SI_ScreenInfo::kKind, &makeSubjectInfo<SI_ScreenInfo>);
    addRecycledQueue(SI_TouchInfo::kKind, new TouchInfoRegistryQueue(getRegisterID()));
}

void SubjectInfoPool::destroySubjectInfoPool()
{
    CriticalBlock guard(&subjectInfoLock);
    recycledQueues.allDeleteData();
    subjectInfoMakers.clear();
}

void SubjectInfoPool::createRegistry()
{
    CriticalBlock guard(&subjectInfoLock);
    for (auto& [kind, queue] : recycledQueues) {
        queue->createQueue();
    }
}

SubjectInfoRegistry* SubjectInfoPool::createRegistrySubjectInfo(int kind, int owner)
{
    SubjectInfoMaker maker = nullptr;
    {
        CriticalBlock guard(&subjectInfoLock);
        // A store wins over a maker of the same kind, and the requested owner is then ignored.
        if (SubjectInfoRegistryQueue* queue = recycledQueues.getData(kind)) {
            SubjectInfoRegistry* info = queue->pop();
            // Cleared so that the next return is accepted; returnSubjectInfos skips messages still
            // marked pooled.
            info->pooled = false;
            // A reused message still carries its last delivery, and a set handled flag would keep
            // it from observers.
            info->initSubjectInfo();
            return info;
        }
        auto found = subjectInfoMakers.find(kind);
        if (found == subjectInfoMakers.end()) {
            return nullptr;
        }
        maker = found->second;
    }
    return maker(owner != 0 ? owner : getRegisterID());
}

SubjectInfoRegistry* SubjectInfoPool::createRegistrySubjectInfoCommand(int, int)
{
    return nullptr;
}

void SubjectInfoPool::returnSubjectInfo(SubjectInfoRegistry* info)
{
    if (info != nullptr) {
        returnSubjectInfos({info});
    }
}

void SubjectInfoPool::returnSubjectInfos(const std::vector<SubjectInfoRegistry*>& infos)
{
    std::vector<RegisterPerform*> deferred;
    {
        CriticalBlock guard(&subjectInfoLock);
        for (SubjectInfoRegistry* info : infos) {
            // The store is looked up before autoReturn, so a recycled message goes back even when
            // its sender cleared that flag.
            if (SubjectInfoRegistryQueue* queue = recycledQueues.getData(info->kind)) {
                // Checked and set under the lock, so two returns of one message store it once.
                if (!info->pooled) {
                    info->pooled = true;
                    queue->push(info);
                }
            } else if (info->autoReturn) {
                deferred.push_back(info);
            }
            // A message with autoReturn cleared is left to its sender.
        }
    }
    RegistryTruck* store = getTruck();
    if (!deferred.empty() && store != nullptr) {
        store->removeRegisterPerforms(deferred);
    }
}

void SubjectInfoPool::releaseSubjectInfo(SubjectInfoRegistry* info)
{
    if (SubjectInfoPool* pool = getPointer()) {
        pool->returnSubjectInfo(info);
    } else if (info->autoReturn) {
        RegistryDelete{}(info);
    }
}

bool SubjectInfoPool::postSubjectInfo(Subject* pool, SubjectInfoRegistry* info)
{
    if (pool == nullptr) {
        releaseSubjectInfo(info);
        return false;
    }
    // A refusal here leaves the message alone: when it is already in the dispatcher's care, giving
    // it back would end a message still queued.
    return pool->addSubjectInfo(info);
}

void SubjectInfoPool::addSubjectInfoMaker(int kind, SubjectInfoMaker maker)
{
    CriticalBlock guard(&subjectInfoLock);
    subjectInfoMakers[kind] = maker;
}

void SubjectInfoPool::addRecycledQueue(int kind, SubjectInfoRegistryQueue* queue)
{
    CriticalBlock guard(&subjectInfoLock);
    recycledQueues.insertData(kind, queue);
}

bool SubjectInfoPool::isRecycledKind(int kind)
{
    CriticalBlock guard(&subjectInfoLock);
    return recycledQueues.isExist(kind);
}

int SubjectInfoPool::getRecycledFreeCount(int kind)
{
    CriticalBlock guard(&subjectInfoLock);
    SubjectInfoRegistryQueue* queue = recycledQueues.getData(kind);
    // Zero also stands for a kind without a store; isRecycledKind tells the two apart.
    return queue != nullptr ? queue->freeCount() : 0;
}

} // namespace qv
