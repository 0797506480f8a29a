#pragma once

#include "Scene/Stage/Battle/DefenceBehavior.h"

namespace qv {

// The Gradiater's skill: a guard behind a shield shown over the Gradiater. When it holds, or when
// it meets the opponent's defence, the Gradiater's control raises its defence for the next turns;
// a skill that holds ends with the guard effect of a defence.
class GradiaterSkill : public DefenceBehavior {
public:
    // `shield` and `guardEffect` are the owner's (borrowed, either may be null).
    static GradiaterSkill* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* shield,
                                  AnimationEntity* guardEffect, gfx::Point direction);

    bool updateBehavior(float dt) override;
    void start() override;
    void reciverAniFrame(void* requester, void* animation) override;
    void effectActionReciver(gfx::Node* node) override;

private:
    GradiaterSkill(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* shield, AnimationEntity* guardEffect,
                   gfx::Point direction);

    void showShield();
    void takeEffectsAway() override;

    AnimationEntity* shield;   // borrowed
};

} // namespace qv
