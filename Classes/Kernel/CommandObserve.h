#pragma once

#include "Kernel/Observe.h"

namespace qv {

// The observer base of the command and touch observers of the command pool.
class CommandObserve : public Observe {
public:
    using Observe::Observe;
};

} // namespace qv
