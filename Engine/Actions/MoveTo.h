#pragma once

#include "Engine/Actions/FiniteTimeAction.h"
#include "Engine/Base/Geometry.h"

namespace gfx {

// Moves the target in a straight line to `position` from where it is when the action starts.
class MoveTo : public FiniteTimeAction {
public:
    static MoveTo* create(float duration, Point position);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    MoveTo(float duration, Point position) : FiniteTimeAction(duration), mEnd(position) {}

    Point mStart;
    Point mEnd;
};

// Moves the target by `delta` from where it is when the action starts.
class MoveBy : public MoveTo {
public:
    static MoveBy* create(float duration, Point delta);

    void startWithTarget(Node* target) override;

private:
    MoveBy(float duration, Point delta) : MoveTo(duration, {}), mDelta(delta) {}

    Point mDelta;
};

} // namespace gfx
