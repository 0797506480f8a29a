#pragma once

#include "Engine/Actions/FiniteTimeAction.h"

namespace gfx {

// Scales the target to (`scaleX`, `scaleY`) from its scale when the action starts.
class ScaleTo : public FiniteTimeAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    ScaleTo(float duration, float scaleX, float scaleY)
        : FiniteTimeAction(duration), mEndX(scaleX), mEndY(scaleY)
    {
    }

    float mStartX = 1, mStartY = 1;
    float mEndX, mEndY;
};

// Multiplies the target's scale by `factor` over the duration.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);

    void startWithTarget(Node* target) override;

private:
    ScaleBy(float duration, float factor) : ScaleTo(duration, 1, 1), mFactor(factor) {}

    float mFactor;
};

} // namespace gfx
