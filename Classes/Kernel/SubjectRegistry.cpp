#include "Kernel/SubjectRegistry.h"

#include "Kernel/SubjectInfoPool.h"
#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

SubjectRegistry::~SubjectRegistry()
{
    destroySubjectRegistry();
}

void SubjectRegistry::destroySubjectRegistry()
{
    returnAllSubjectInfo();
}

bool SubjectRegistry::addSubjectInfo(SubjectInfo* info)
{
    if (dynamic_cast<SubjectInfoRegistry*>(info) == nullptr) {
        return false;
    }
    return Subject::addSubjectInfo(info);
}

void SubjectRegistry::returnSubjectInfo(SubjectInfo* info)
{
    // Only registry messages are ever admitted.
    SubjectInfoPool::releaseSubjectInfo(static_cast<SubjectInfoRegistry*>(info));
}

void SubjectRegistry::registerSubjectInfoCallback(SubjectInfo* info)
{
    auto* message = static_cast<SubjectInfoRegistry*>(info);
    if (message->getFunctor() != nullptr) {
        message->registryTruckExcute();
    }
}

} // namespace qv
