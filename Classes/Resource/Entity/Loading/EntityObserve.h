#pragma once

#include "Kernel/Observe.h"
#include "Kernel/Register.h"

namespace qv {

// An observer of the resource pool with a registry identity of its own: the owner of the
// messages it posts, and a target its callbacks can check for.
class EntityObserve : public Observe, public Register {
public:
    explicit EntityObserve(int observeID) : Observe(observeID) {}

    int updateObserve(float) override { return 0; }
};

} // namespace qv
