/*
 * Parks a thread until start() changes the state word under the same lock, so a change cannot slip
 * between the check and the sleep.
 */
#include "Kernel/ThreadControl.h"

namespace qv {

void ThreadControl::wait()
{
    CriticalBlock guard(this);
    setState(kStateWaiting);
    while (getState() == kStateWaiting && !isWaitAborted()) {
        mCondition.wait(criticalMutex());
    }
}

void ThreadControl::start()
{
    CriticalBlock guard(this);
    setState(kStateRunning);
    mCondition.notify_all();
}

void ThreadControl::nudge()
{
    CriticalBlock guard(this);
    mCondition.notify_all();
}

} // namespace qv
