#pragma once

#include "Kernel/SubjectInfoRegistryQueue.h"

namespace qv {

// The message pool's recycled store of sort requests (SI_EntitySort).
class EntitySortRegistryQueue : public SubjectInfoRegistryQueue {
public:
    using SubjectInfoRegistryQueue::SubjectInfoRegistryQueue;

protected:
    SubjectInfoRegistry* createEntity() override;
};

} // namespace qv
