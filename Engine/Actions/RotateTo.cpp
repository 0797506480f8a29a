/*
 * Interpolates the node's rotation as a plain number from the value read at the start.
 */
#include "Engine/Actions/RotateTo.h"

#include "Engine/Actions/Interpolation.h"
#include "Engine/Nodes/Node.h"

namespace gfx {

RotateTo* RotateTo::create(float duration, float degrees)
{
    auto* action = new RotateTo(duration, degrees);
    action->autorelease();
    return action;
}

void RotateTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    mStart = target->getRotation();
}

void RotateTo::update(double progress)
{
    mTarget->setRotation(interpolate(mStart, mEnd, progress));
}

RotateBy* RotateBy::create(float duration, float degrees)
{
    auto* action = new RotateBy(duration, degrees);
    action->autorelease();
    return action;
}

void RotateBy::startWithTarget(Node* target)
{
    RotateTo::startWithTarget(target);
    // Replaces the 0 passed at construction, once the base has read mStart: from 30, a turn by 90
    // ends at 120.
    mEnd = mStart + mDelta;
}

FiniteTimeAction* RotateBy::reverse() const
{
    // Uses only the duration and the delta, so it works before this action has started.
    return RotateBy::create(getDuration(), -mDelta);
}

} // namespace gfx
