#include "Engine/Actions/JumpBy.h"

#include "Engine/Actions/Interpolation.h"
#include "Engine/Nodes/Node.h"

#include <cmath>

namespace gfx {

JumpBy* JumpBy::create(float duration, Point delta, float height, int jumps)
{
    auto* action = new JumpBy(duration, delta, height, jumps);
    action->autorelease();
    return action;
}

void JumpBy::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    mStart = target->getPosition();
}

void JumpBy::update(double progress)
{
    // Where the hop under way stands, 0..1; its height is 4h·f·(1 − f), h at the top.
    const double hop = std::fmod(progress * mJumps, 1.0);
    const Point line = interpolate(mStart, mStart + mDelta, progress);
    mTarget->setPosition(line.x, line.y + static_cast<float>(mHeight * 4 * hop * (1 - hop)));
}

} // namespace gfx
