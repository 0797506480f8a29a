#pragma once

#include "Scene/Stage/Battle/AttackBehavior.h"

namespace qv {

// A magic attack: flies like an attack, but only when it lands. One that does not land shows no
// projectile and no blocked effect: it is over at the next frame and calls the owner back at
// once. The Magician's and the Warlock's skills are magic of this kind.
class MagicBehavior : public AttackBehavior {
public:
    // `projectile` and `hitEffect` are the owner's (borrowed, either may be null).
    static MagicBehavior* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                 AnimationEntity* hitEffect, gfx::Point direction);

    bool updateBehavior(float dt) override;
    void start() override;
    int finish() override;
    void reciverAniFrame(void* requester, void* animation) override;
    void effectAction() override;

protected:
    MagicBehavior(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                  AnimationEntity* hitEffect, gfx::Point direction, int type);
};

} // namespace qv
