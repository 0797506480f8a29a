/*
 * The virtual hooks called here run Job's own versions, not a derived class's.
 */
#include "Job/Job.h"

namespace qv {

Job::Job(int ownerRegisterID) : RegisterPerform(ownerRegisterID)
{
    mainThread = true;
    initJob();
}

Job::~Job()
{
    destroyJob();
}

} // namespace qv
