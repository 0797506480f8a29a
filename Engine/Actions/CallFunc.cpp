/*
 * Wraps the callback as a function taking the node and runs it from update(), which an action of
 * zero duration reaches on its first step.
 */
#include "Engine/Actions/CallFunc.h"

namespace gfx {

CallFunc::CallFunc(Ref* keptAlive, std::function<void(Node*)> call)
    : FiniteTimeAction(0), mKeptAlive(keptAlive), mCall(std::move(call))
{
}

CallFunc* CallFunc::make(Ref* keptAlive, std::function<void(Node*)> call)
{
    auto* action = new CallFunc(keptAlive, std::move(call));
    action->autorelease();
    return action;
}

CallFunc* CallFunc::create(std::function<void()> function)
{
    return make(nullptr, [function = std::move(function)](Node*) { function(); });
}

void CallFunc::update(double)
{
    mCall(mTarget);
}

} // namespace gfx
