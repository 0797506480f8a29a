#pragma once

#include "Kernel/SubjectInfoRegistryQueue.h"

namespace qv {

// The message pool's recycled store of touch messages (SI_TouchInfo).
class TouchInfoRegistryQueue : public SubjectInfoRegistryQueue {
public:
    using SubjectInfoRegistryQueue::SubjectInfoRegistryQueue;

protected:
    SubjectInfoRegistry* createEntity() override;
};

} // namespace qv
