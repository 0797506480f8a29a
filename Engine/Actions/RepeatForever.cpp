/*
 * Drives the inner action by time steps and restarts it whenever it is done.
 */
#include "Engine/Actions/RepeatForever.h"

#include <algorithm>

namespace gfx {

RepeatForever* RepeatForever::create(FiniteTimeAction* action)
{
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    mInner->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    mInner->step(dt);
    while (mTarget != nullptr && mInner->isDone()) {
        // Taken before the restart: a 1 s action at 1.25 s hands 0.25 s to the next round. A long
        // frame may pass through the loop several times.
        const double leftOver = std::max(0.0, mInner->getElapsed() - mInner->getDuration());
        mInner->startWithTarget(mTarget);
        // An instant action would be done again at once, and the loop would not end.
        if (mInner->getDuration() <= 0) {
            break;
        }
        mInner->step(static_cast<float>(leftOver));
    }
}

void RepeatForever::stop()
{
    mInner->stop();
    Action::stop();
}

RepeatForever* RepeatForever::reverse() const
{
    FiniteTimeAction* reversed = mInner->reverse();
    return reversed == nullptr ? nullptr : create(reversed);
}

} // namespace gfx
