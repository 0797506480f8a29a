#pragma once

#include "Engine/Actions/FiniteTimeAction.h"

#include <cstdint>

namespace gfx {

// Changes the target's opacity to `opacity` from its opacity when the action starts.
class FadeTo : public FiniteTimeAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(double progress) override;

protected:
    FadeTo(float duration, std::uint8_t opacity) : FiniteTimeAction(duration), mEnd(opacity) {}

private:
    std::uint8_t mStart = 255;
    std::uint8_t mEnd;
};

// To full opacity from the current one (a node set to 25 fades in from 25).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// To transparent from the current opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

} // namespace gfx
