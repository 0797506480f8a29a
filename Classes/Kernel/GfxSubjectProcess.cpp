#include "Kernel/GfxSubjectProcess.h"

#include "Kernel/CriticalBlock.h"

namespace qv {

GfxSubjectProcess::~GfxSubjectProcess()
{
    destroySubjectProcess();
}

void GfxSubjectProcess::destroySubjectProcess()
{
    // The messages go back to the message pool while this pool is still whole: returning one may
    // run code (a message's destructor) that looks at the pools.
    destroySubjectRegistry();
    CriticalBlock guard(this);
    allDeleteData();
}

void GfxSubjectProcess::update(float dt)
{
    threadProcessUpdate(dt);
}

void GfxSubjectProcess::threadProcessUpdate(float dt)
{
    updateObserves(dt);
    processSubjectInfo(dt);
}

void GfxSubjectProcess::updateObserves(float dt)
{
    CriticalBlock guard(this);
    // An observer may attach or detach observers, itself included, while it runs.
    for (auto it = begin(); it != end();) {
        const int observeID = it->first;
        if (it->second->updateObserve(dt) != 0) {
            return;
        }
        it = upperBound(observeID);
    }
}

void GfxSubjectProcess::attachObserve(int observeID, Observe* observe)
{
    CriticalBlock guard(this);
    SubjectRegistry::attachObserve(observeID, observe);
}

void GfxSubjectProcess::dettachObserve(int observeID)
{
    CriticalBlock guard(this);
    SubjectRegistry::dettachObserve(observeID);
}

void GfxSubjectProcess::dettachObserve(Observe* observe)
{
    CriticalBlock guard(this);
    SubjectRegistry::dettachObserve(observe);
}

void GfxSubjectProcess::removeObserve(int observeID)
{
    CriticalBlock guard(this);
    SubjectRegistry::removeObserve(observeID);
}

void GfxSubjectProcess::removeObserve(Observe* observe)
{
    CriticalBlock guard(this);
    SubjectRegistry::removeObserve(observe);
}

Observe* GfxSubjectProcess::getObserve(int observeID)
{
    CriticalBlock guard(this);
    return SubjectRegistry::getObserve(observeID);
}

void GfxSubjectProcess::processSubject(SubjectInfo* info)
{
    CriticalBlock guard(this);
    SubjectRegistry::processSubject(info);
}

} // namespace qv
