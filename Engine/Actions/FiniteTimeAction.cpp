/*
 * Turns accumulated frame time into the progress handed to update().
 */
#include "Engine/Actions/FiniteTimeAction.h"

#include <algorithm>

namespace gfx {

void FiniteTimeAction::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    mElapsed = 0;
}

void FiniteTimeAction::step(float dt)
{
    mElapsed += dt;
    // Testing isDone() first gives an action of zero duration 1.0 without dividing by zero.
    update(isDone() ? 1.0 : std::clamp(mElapsed / mDuration, 0.0, 1.0));
}

bool FiniteTimeAction::isDone() const
{
    return reached(mElapsed, mDuration);
}

} // namespace gfx
