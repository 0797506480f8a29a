/*
 * Holds a borrowed target between start and stop without retaining it.
 */
#include "Engine/Nodes/Action.h"

namespace gfx {

void Action::startWithTarget(Node* target)
{
    mTarget = target;
}

void Action::stop()
{
    mTarget = nullptr;
}

} // namespace gfx
