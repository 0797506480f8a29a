/*
 * Interpolates opacity from the value found at the start to a fixed end value; the in and out
 * forms only preset that end to 255 or 0.
 */
#include "Engine/Actions/FadeTo.h"

#include "Engine/Actions/Interpolation.h"
#include "Engine/Nodes/Node.h"

namespace gfx {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    auto* action = new FadeTo(duration, opacity);
    action->autorelease();
    return action;
}

void FadeTo::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    // Read at the start rather than at creation, so changes made to the node in between are
    // respected.
    mStart = target->getOpacity();
}

void FadeTo::update(double progress)
{
    mTarget->setOpacity(interpolate(mStart, mEnd, progress));
}

FadeIn* FadeIn::create(float duration)
{
    auto* action = new FadeIn(duration);
    action->autorelease();
    return action;
}

FadeOut* FadeOut::create(float duration)
{
    auto* action = new FadeOut(duration);
    action->autorelease();
    return action;
}

} // namespace gfx
