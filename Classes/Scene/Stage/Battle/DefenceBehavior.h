#pragma once

#include "Scene/Stage/Battle/Behavior.h"

namespace qv {

// A defence: the actor raises its guard; when the defence holds, a guard effect fades in between
// the two fighters before the owner is called back. A defence that does not hold is over when the
// guard animation ends. The Gradiater's shield shows the same guard effect.
class DefenceBehavior : public Behavior {
public:
    static constexpr float kFadeTime = 0.2f;

    // `guardEffect` is the owner's (borrowed, may be null).
    static DefenceBehavior* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* guardEffect,
                                   gfx::Point direction);

    bool updateBehavior(float dt) override;
    void start() override;
    int finish() override;
    void reciverAniFrame(void* requester, void* animation) override;
    void effectAction() override;

protected:
    DefenceBehavior(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* guardEffect, gfx::Point direction,
                    int type);

    // Runs effectAction when the defence holds, otherwise ends without an effect.
    void finishGuard();
    // Ends the behavior with no outcome effect.
    void endWithoutEffect();

    void takeEffectsAway() override { takeAway(guardEffect); }

    AnimationEntity* guardEffect;   // borrowed
};

} // namespace qv
