#pragma once

#include "Scene/Stage/Battle/Behavior.h"

namespace qv {

// The Sorcerer's skill: a mirror raised in front of the Sorcerer once its swing has ended. While
// it stands, the Sorcerer's control turns the opponent's arriving behaviors back at their owner.
// A skill that does not land does nothing and is over at once.
class SorcererSkill : public Behavior {
public:
    static constexpr float kReach = 30.0f;   // the mirror stands this far in front of the Sorcerer

    // `mirror` is the owner's (borrowed, may be null).
    static SorcererSkill* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* mirror,
                                 gfx::Point direction);

    bool updateBehavior(float dt) override;
    void start() override;
    int finish() override;
    void reciverAniFrame(void* requester, void* animation) override;

private:
    SorcererSkill(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* mirror, gfx::Point direction);

    // End of the mirror's single play.
    void reciverEffect(void* requester, void* animation);
    void end();
    void takeEffectsAway() override { takeAway(mirror); }

    AnimationEntity* mirror;   // borrowed
};

} // namespace qv
