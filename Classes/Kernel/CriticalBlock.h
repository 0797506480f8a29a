#pragma once

#include "Kernel/Critical.h"

namespace qv {

// Holds a Critical for the lifetime of the block: entered on construction, left on destruction,
// also when the block is left early.
class CriticalBlock {
public:
    explicit CriticalBlock(Critical* critical) : mCritical(critical) { mCritical->enter(); }
    ~CriticalBlock() { mCritical->out(); }
    CriticalBlock(const CriticalBlock&) = delete;
    CriticalBlock& operator=(const CriticalBlock&) = delete;

private:
    Critical* mCritical;
};

} // namespace qv
