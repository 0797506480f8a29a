/*
 * Supplies new sort requests built with the queue's owner register id.
 */
#include "Resource/Entity/EntitySortRegistryQueue.h"

#include "Resource/Entity/SI_EntitySort.h"

namespace qv {

SubjectInfoRegistry* EntitySortRegistryQueue::createEntity()
{
    return new SI_EntitySort(getOwnerRegisterID());
}

} // namespace qv
