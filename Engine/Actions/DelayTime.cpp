/*
 * Creates an autoreleased wait, so a caller that keeps it must retain it.
 */
#include "Engine/Actions/DelayTime.h"

namespace gfx {

DelayTime* DelayTime::create(float duration)
{
    auto* action = new DelayTime(duration);
    action->autorelease();
    return action;
}

} // namespace gfx
