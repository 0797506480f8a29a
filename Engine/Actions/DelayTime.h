#pragma once

#include "Engine/Actions/FiniteTimeAction.h"

namespace gfx {

// Waits (in a sequence) without changing the target.
class DelayTime : public FiniteTimeAction {
public:
    static DelayTime* create(float duration);

    void update(double) override {}

private:
    explicit DelayTime(float duration) : FiniteTimeAction(duration) {}
};

} // namespace gfx
