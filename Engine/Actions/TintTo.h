#pragma once

#include "Engine/Actions/FiniteTimeAction.h"
#include "Engine/Base/Color.h"

namespace gfx {

// Changes the target's colour to `color` from its colour when the action starts.
class TintTo : public FiniteTimeAction {
public:
    static TintTo* create(float duration, Color3B color);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

private:
    TintTo(float duration, Color3B color) : FiniteTimeAction(duration), mEnd(color) {}

    Color3B mStart;
    Color3B mEnd;
};

} // namespace gfx
