#pragma once

#include "Scene/Stage/Battle/Behavior.h"

namespace qv {

// A physical attack: the actor swings, a projectile flies from its chest towards the opponent at
// 700 points a second, and where it arrives the hit effect (or, when the attack is blocked, the
// blocked effect) grows to twice its size before the owner is called back. The shot skills of the
// Warrior, Ranger, Pikeman and Archer fly the same way.
class AttackBehavior : public Behavior {
public:
    static constexpr float kSpeed = 700.0f;   // points per second
    static constexpr float kEffectTime = 0.2f;

    // `projectile`, `hitEffect` and `blockedEffect` are the owner's (borrowed, any may be null).
    static AttackBehavior* create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                  AnimationEntity* hitEffect, AnimationEntity* blockedEffect,
                                  gfx::Point direction);

    void initInfo() override;
    bool updateBehavior(float dt) override;
    void start() override;
    int finish() override;
    void reciverAniFrame(void* requester, void* animation) override;
    void effectAction() override;
    void reverse(AvataEntity* target, BehaviorOwner* owner) override;

    AnimationEntity* getProjectile() const { return projectile; }

protected:
    AttackBehavior(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                   AnimationEntity* hitEffect, AnimationEntity* blockedEffect, gfx::Point direction,
                   int type, const char* bodyAnimation);

    // Makes a shot skill: it flies as an attack and takes its projectile away on arrival.
    template <typename Skill>
    static Skill* createShot(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                             AnimationEntity* hitEffect, AnimationEntity* blockedEffect, gfx::Point direction)
    {
        auto* behavior =
            new Skill(target, owner, projectile, hitEffect, blockedEffect, direction, kTypeAttack, "attack");
        behavior->removeOnArrival = true;
        behavior->autorelease();
        return behavior;
    }

    // Shows the projectile at the actor's chest, under the actor's parent, facing the flight.
    virtual void launchProjectile();
    // Moves the projectile by one frame of flight: straight ahead.
    virtual void moveProjectile(float dt);
    // Whether the projectile has reached the target: passed its x in the flight's direction, or
    // come down to its y.
    bool projectileArrived() const;
    // Shows `effect` where the projectile is, growing to twice its size, then effectActionReciver.
    void showOutcome(AnimationEntity* effect);

    void takeEffectsAway() override;

    AnimationEntity* projectile;      // borrowed
    AnimationEntity* hitEffect;       // borrowed
    AnimationEntity* blockedEffect;   // borrowed
    const char* bodyAnimation;
    bool removeOnArrival = false;     // the shot skills take the projectile away as it arrives
};

} // namespace qv
