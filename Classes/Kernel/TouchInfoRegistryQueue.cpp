/*
 * Supplies the queue with new touch messages carrying its owner's register ID.
 */
#include "Kernel/TouchInfoRegistryQueue.h"

#include "Kernel/SI_TouchInfo.h"

namespace qv {

SubjectInfoRegistry* TouchInfoRegistryQueue::createEntity()
{
    return new SI_TouchInfo(getOwnerRegisterID());
}

} // namespace qv
