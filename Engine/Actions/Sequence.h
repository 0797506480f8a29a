#pragma once

#include "Engine/Actions/FiniteTimeAction.h"
#include "Engine/Base/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace gfx {

// Runs its actions one after the other. Each part starts from the state the previous one left
// (a move by after a move to goes on from the goal) and ends with progress exactly 1 before the
// next starts, even when one frame's dt covers several parts, so callbacks fire in order and
// once each.
class Sequence : public FiniteTimeAction {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;

private:
    Sequence(const std::vector<FiniteTimeAction*>& actions, float duration);

    std::vector<RefPtr<FiniteTimeAction>> mActions;
    std::size_t mCurrent = 0;     // the part under way
    bool mCurrentStarted = false; // whether it has been started on the target
    double mCurrentStart = 0;     // seconds into the sequence at which it began
};

} // namespace gfx
