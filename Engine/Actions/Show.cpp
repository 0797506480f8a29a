/*
 * Sets the node's visibility to a flag fixed at creation; both types share one update, which
 * ignores the progress.
 */
#include "Engine/Actions/Show.h"

#include "Engine/Nodes/Node.h"

namespace gfx {

Show* Show::create()
{
    auto* action = new Show(true);
    action->autorelease();
    return action;
}

void Show::update(double)
{
    mTarget->setVisible(mVisible);
}

Hide* Hide::create()
{
    auto* action = new Hide();
    action->autorelease();
    return action;
}

} // namespace gfx
