#pragma once

#include "Engine/Actions/FiniteTimeAction.h"
#include "Engine/Base/RefPtr.h"

namespace gfx {

// Runs `action` on an elastic time curve: it overshoots and springs back like a rubber band,
// with `period` setting how fast it wobbles (shorter = quicker). The curve starts at 0 and ends
// exactly at 1, so the action still lands on its goal.
class EaseElastic : public FiniteTimeAction {
public:
    enum class Curve {
        In,    // winds up with growing wobbles, then snaps to the goal
        Out,   // shoots past the goal and settles on it with shrinking wobbles
        InOut, // winds up, swings through the middle, settles on the goal
    };

    static EaseElastic* create(FiniteTimeAction* action, Curve curve, float period = 0.3f);

    // The curve's value at `t` (0..1).
    static double ease(Curve curve, double t, double period);

    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;

private:
    EaseElastic(FiniteTimeAction* action, Curve curve, float period);

    RefPtr<FiniteTimeAction> mInner;
    Curve mCurve;
    float mPeriod;
};

} // namespace gfx
