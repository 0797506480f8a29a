#pragma once

#include "Engine/Actions/FiniteTimeAction.h"
#include "Engine/Base/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace gfx {

// Runs its actions together from the same start; it lasts as long as the longest, and each
// part ends (progress exactly 1, once) when its own time is up.
class Spawn : public FiniteTimeAction {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);

    void startWithTarget(Node* target) override;
    void update(double progress) override;
    void stop() override;

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        bool finished = false;
    };

    Spawn(std::initializer_list<FiniteTimeAction*> actions, float duration);

    std::vector<Part> mParts;
};

} // namespace gfx
