/*
 * Empties the pending queue at teardown without running its jobs: each goes to its registry, or is
 * deleted when it has none.
 */
#include "Job/JobReciver.h"

#include "Job/Job.h"
#include "Kernel/RegistryTruck.h"

namespace qv {

JobReciver::JobReciver(int invokers) : CommandRevicver(invokers)
{
    createQueue();
    initJobReciver();
}

JobReciver::~JobReciver()
{
    destroyJobReciver();
}

void JobReciver::destroyJobReciver()
{
    while (CommandInvoker* invoker = popPendingInvoker()) {
        auto* job = static_cast<Job*>(invoker->detachCommand());
        // The command is detached first, since an invoker that keeps it would also own it.
        returnIdleInvoker(invoker);
        if (RegistryTruck* truck = job->getTruck()) {
            truck->removeRegisterPerform(job);
        } else {
            delete job;
        }
    }
}

} // namespace qv
