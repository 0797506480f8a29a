#pragma once

#include "Scene/Stage/Battle/Behavior.h"

namespace qv {

// A skill cast where the fighters stand, with no flight: as the actor's magic animation passes
// its second frame, an effect plays once; the behavior is over when it ends. The Priest's heal
// and the Wizard's drain are cast this way; each places its effect and does its own work.
class CastSkill : public Behavior {
public:
    bool updateBehavior(float dt) override;
    void start() override;
    int finish() override;
    void reciverAniFrame(void* requester, void* animation) override;
    void effectAction() override;

protected:
    // `effect` and `hitEffect` are the owner's (borrowed, either may be null).
    CastSkill(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* effect, AnimationEntity* hitEffect,
              gfx::Point direction);

    // Where the effect plays, and whether it is turned round.
    virtual gfx::Point effectPosition() const = 0;
    virtual bool effectFlipped() const = 0;
    // The skill's own work as the effect starts.
    virtual void onCast() {}
    void takeEffectsAway() override { takeAway(effect); }
    // End of the effect's single play.
    void reciverEffectEnd(void* requester, void* animation);

    AnimationEntity* effect;      // borrowed
    AnimationEntity* hitEffect;   // borrowed; kept for the owner's outcome, not shown by the cast
};

} // namespace qv
