#pragma once

#include "Engine/Nodes/Action.h"

namespace gfx {

// An action with a duration in seconds (0 for an instant one, such as a callback or a show).
// `update(progress)` sets the target to its state at `progress` (0 at the start, 1 at the end);
// stepping accumulates dt and calls it, so the last step always lands on exactly 1 and the
// target ends exactly on its final value. The action is done once its elapsed time reaches its
// duration (within a microsecond, so 30 steps of 1/60 s finish a 0.5 s action).
class FiniteTimeAction : public Action {
public:
    static constexpr double kTimeTolerance = 1e-6;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    virtual void update(double progress) = 0;

    float getDuration() const { return mDuration; }
    double getElapsed() const { return mElapsed; }

    // The action that undoes this one from wherever it ends (relative actions only); null for
    // actions with an absolute goal.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    explicit FiniteTimeAction(float duration) : mDuration(duration) {}

    // Whether a time `now` has reached `end`, with the tolerance above.
    static bool reached(double now, double end) { return now + kTimeTolerance >= end; }

private:
    float mDuration;
    double mElapsed = 0;
};

} // namespace gfx
