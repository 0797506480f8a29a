#pragma once

#include "Kernel/CommandRevicver.h"

namespace qv {

// The job pool's queue: idle invokers (recycled) and the pending jobs in push order. Not
// thread-safe: the job pool guards it with its thread-pool lock.
class JobReciver : public CommandRevicver {
public:
    explicit JobReciver(int invokers);
    ~JobReciver() override;

    virtual void initJobReciver() {}
    // Hands every pending job to the registry for deletion (their callbacks do not run) and
    // returns the invokers to the free list.
    virtual void destroyJobReciver();
};

} // namespace qv
