#pragma once

#include "Engine/Actions/FiniteTimeAction.h"
#include "Engine/Base/Geometry.h"

namespace gfx {

// Moves the target by `delta` in `jumps` equal hops, each a parabola rising `height` points
// above the straight line, from where it is when the action starts.
class JumpBy : public FiniteTimeAction {
public:
    static JumpBy* create(float duration, Point delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

private:
    JumpBy(float duration, Point delta, float height, int jumps)
        : FiniteTimeAction(duration), mDelta(delta), mHeight(height), mJumps(jumps)
    {
    }

    Point mDelta;
    float mHeight;
    int mJumps;
    Point mStart;
};

} // namespace gfx
