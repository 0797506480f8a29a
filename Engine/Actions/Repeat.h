#pragma once

#include "Engine/Actions/FiniteTimeAction.h"
#include "Engine/Base/RefPtr.h"

namespace gfx {

// Runs `action` `times` times in a row; each round restarts it from the state the last one left
// and ends with progress exactly 1.
class Repeat : public FiniteTimeAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    RefPtr<FiniteTimeAction> mInner;
    unsigned mTimes;
    unsigned mRoundsDone = 0;
    bool mRoundStarted = false;
};

} // namespace gfx
