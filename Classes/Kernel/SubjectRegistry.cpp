/*
 * Narrows the general dispatcher to registry messages: the check on admission lets the later casts
 * assume that type. Delivered messages that carry a callback go on to the registry, and released
 * ones return to the message pool in one batch, or are dealt with here once that pool is gone.
 */
#include "Kernel/SubjectRegistry.h"

#include "Kernel/MessageCast.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/SubjectInfoRegistry.h"

#include <vector>

namespace qv {

SubjectRegistry::~SubjectRegistry()
{
    // Runs here because virtual calls made from the base destructor would no longer reach this
    // class's overrides.
    destroySubjectRegistry();
}

void SubjectRegistry::destroySubjectRegistry()
{
    returnAllSubjectInfo();
}

bool SubjectRegistry::addSubjectInfo(SubjectInfo* info)
{
    if (messageAs<SubjectInfoRegistry>(info) == nullptr) {
        return false;
    }
    return Subject::addSubjectInfo(info);
}

void SubjectRegistry::returnSubjectInfos(const SubjectInfoList& infos)
{
    // Only registry messages are ever admitted.
    std::vector<SubjectInfoRegistry*> messages;
    messages.reserve(infos.size());
    for (SubjectInfo* info : infos) {
        messages.push_back(messageCast<SubjectInfoRegistry>(info));
    }
    if (SubjectInfoPool* pool = SubjectInfoPool::getPointer()) {
        pool->returnSubjectInfos(messages);
        return;
    }
    // The game is shutting down: there is no pool to return to.
    for (SubjectInfoRegistry* message : messages) {
        // A message with `autoReturn` cleared is left undeleted.
        if (message->autoReturn) {
            RegistryDelete{}(message);
        }
    }
}

void SubjectRegistry::registerSubjectInfoCallback(SubjectInfo* info)
{
    auto* message = messageCast<SubjectInfoRegistry>(info);
    if (message->getFunctor() != nullptr) {
        message->registryTruckExcute();
    }
}

} // namespace qv
