/*
 * Interpolates the horizontal and vertical scale separately, from the values read when the action
 * starts.
 */
#include "Engine/Actions/ScaleTo.h"

#include "Engine/Actions/Interpolation.h"
#include "Engine/Nodes/Node.h"

namespace gfx {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* action = new ScaleTo(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    mStartX = target->getScaleX();
    mStartY = target->getScaleY();
}

void ScaleTo::update(double progress)
{
    mTarget->setScale(interpolate(mStartX, mEndX, progress), interpolate(mStartY, mEndY, progress));
}

ScaleBy* ScaleBy::create(float duration, float factor)
{
    auto* action = new ScaleBy(duration, factor);
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // The base call must come first, as it reads the start scale. From (2, 3) a factor of 0.5 ends
    // at (1, 1.5), so the ratio of the axes is kept.
    mEndX = mStartX * mFactor;
    mEndY = mStartY * mFactor;
}

} // namespace gfx
