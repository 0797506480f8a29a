#pragma once

#include "Engine/Actions/FiniteTimeAction.h"

namespace gfx {

// Turns the target to `degrees` from its rotation when the action starts, the whole way: a
// goal of 1080 from 0 spins three full turns (no shortest-path wrap).
class RotateTo : public FiniteTimeAction {
public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    RotateTo(float duration, float degrees) : FiniteTimeAction(duration), mEnd(degrees) {}

    float mStart = 0;
    float mEnd;
};

// Turns the target by `degrees` (positive clockwise) from its rotation when the action starts.
class RotateBy : public RotateTo {
public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    // The same turn the other way.
    FiniteTimeAction* reverse() const override;

private:
    RotateBy(float duration, float degrees) : RotateTo(duration, 0), mDelta(degrees) {}

    float mDelta;
};

} // namespace gfx
