/*
 * Supplies the base queue with new sort requests carrying its owner's register id.
 */
#include "Resource/Entity/Messages/EntitySortRegistryQueue.h"

#include "Resource/Entity/Messages/SI_EntitySort.h"

namespace qv {

SubjectInfoRegistry* EntitySortRegistryQueue::createEntity()
{
    return new SI_EntitySort(getOwnerRegisterID());
}

} // namespace qv
