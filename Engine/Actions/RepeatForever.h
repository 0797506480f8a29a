#pragma once

#include "Engine/Actions/FiniteTimeAction.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Action.h"

namespace gfx {

// Runs `action` over and over until stopped. Time left over at the end of a round goes into the
// next, so the rhythm does not drift with the frame rate; an instant action runs once a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

    // Repeats the reverse of the action (a turn the other way); null when it has none.
    RepeatForever* reverse() const;

private:
    explicit RepeatForever(FiniteTimeAction* action) : mInner(action) {}

    RefPtr<FiniteTimeAction> mInner;
};

} // namespace gfx
