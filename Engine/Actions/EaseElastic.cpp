/*
 * Bends the progress it receives with an elastic curve and passes the result to the inner action's
 * update(). The inner action is started and stopped along with this one, but its own step() is not
 * used.
 */
#include "Engine/Actions/EaseElastic.h"

#include <cmath>
#include <numbers>

namespace gfx {

namespace {

// A decaying sine: the overshoot of an elastic curve `t` before (t < 0) or after its end.
double wave(double t, double period)
{
    const double shift = period / 4; // starts the sine at its zero crossing
    return std::sin((t - shift) * 2 * std::numbers::pi / period);
}

double easeIn(double t, double period)
{
    const double u = t - 1;
    return -std::pow(2.0, 10 * u) * wave(u, period);
}

// At t = 0 the wave is sin(-pi / 2) = -1, so the result is 0; the power of two then shrinks the
// wobble around 1.
double easeOut(double t, double period)
{
    return std::pow(2.0, -10 * t) * wave(t, period) + 1;
}

} // namespace

EaseElastic* EaseElastic::create(FiniteTimeAction* action, Curve curve, float period)
{
    auto* ease = new EaseElastic(action, curve, period);
    ease->autorelease();
    return ease;
}

EaseElastic::EaseElastic(FiniteTimeAction* action, Curve curve, float period)
    : FiniteTimeAction(action->getDuration()), mInner(action), mCurve(curve), mPeriod(period)
{
}

double EaseElastic::ease(Curve curve, double t, double period)
{
    // The decay factor only falls to 1/1024 at the far end, so the end values are returned exactly
    // instead of computed.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    switch (curve) {
    case Curve::In:
        return easeIn(t, period);
    case Curve::Out:
        return easeOut(t, period);
    case Curve::InOut:
        // Each half runs a whole curve at half height: t = 0.75 gives (easeOut(0.5) + 1) / 2.
        return t < 0.5 ? easeIn(2 * t, period) / 2 : (easeOut(2 * t - 1, period) + 1) / 2;
    }
    return t;
}

void EaseElastic::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    mInner->startWithTarget(target);
}

void EaseElastic::update(double progress)
{
    mInner->update(ease(mCurve, progress, mPeriod));
}

void EaseElastic::stop()
{
    mInner->stop();
    FiniteTimeAction::stop();
}

} // namespace gfx
