/*
 * Maps one progress over the total duration onto consecutive rounds of a single inner action.
 * mRoundsDone and mRoundStarted keep the place between updates, so one update can finish several
 * rounds.
 */
#include "Engine/Actions/Repeat.h"

#include <algorithm>

namespace gfx {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : FiniteTimeAction(action->getDuration() * times), mInner(action), mTimes(times)
{
}

void Repeat::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    mRoundsDone = 0;
    mRoundStarted = false;
}

void Repeat::update(double progress)
{
    const double now = progress * getDuration();
    const double round = mInner->getDuration();
    while (mRoundsDone < mTimes) {
        if (!mRoundStarted) {
            mInner->startWithTarget(mTarget);
            mRoundStarted = true;
        }
        const double roundStart = mRoundsDone * round;
        // With 3 rounds of 2 s, progress 0.5 gives now = 3; the second round began at 2 and gets
        // (3 − 2) / 2 = 0.5. Progress 1 ends every remaining round, whatever the rounding of now.
        if (progress < 1 && !reached(now, roundStart + round)) {
            mInner->update(std::clamp((now - roundStart) / round, 0.0, 1.0));
            return;
        }
        mInner->update(1);
        if (mTarget == nullptr) {
            return; // the round's callback stopped this repeat
        }
        mInner->stop();
        ++mRoundsDone;
        mRoundStarted = false;
    }
}

void Repeat::stop()
{
    // Between rounds the inner action is already stopped.
    if (mRoundStarted) {
        mInner->stop();
        mRoundStarted = false;
    }
    FiniteTimeAction::stop();
}

} // namespace gfx
