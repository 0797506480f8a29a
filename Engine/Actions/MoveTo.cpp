/*
 * Writes a point between two ends to the node on each update. The start is read from the node when
 * the action starts, not when it is created.
 */
#include "Engine/Actions/MoveTo.h"

#include "Engine/Actions/Interpolation.h"
#include "Engine/Nodes/Node.h"

namespace gfx {

MoveTo* MoveTo::create(float duration, Point position)
{
    auto* action = new MoveTo(duration, position);
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    mStart = target->getPosition();
}

void MoveTo::update(double progress)
{
    mTarget->setPosition(interpolate(mStart, mEnd, progress));
}

MoveBy* MoveBy::create(float duration, Point delta)
{
    auto* action = new MoveBy(duration, delta);
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target)
{
    MoveTo::startWithTarget(target);
    // Needs the mStart just read by the base: from (10, 0) a delta of (5, 0) ends at (15, 0).
    mEnd = mStart + mDelta;
}

} // namespace gfx
