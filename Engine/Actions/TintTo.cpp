/*
 * Blends the node's colour channel by channel, from the colour read when the action starts to one
 * fixed at creation, rounding each channel to the nearest whole value.
 */
#include "Engine/Actions/TintTo.h"

#include "Engine/Actions/Interpolation.h"
#include "Engine/Nodes/Node.h"

namespace gfx {

TintTo* TintTo::create(float duration, Color3B color)
{
    auto* action = new TintTo(duration, color);
    action->autorelease();
    return action;
}

void TintTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    mStart = target->getColor();
}

void TintTo::update(double progress)
{
    mTarget->setColor(interpolate(mStart, mEnd, progress));
}

} // namespace gfx
