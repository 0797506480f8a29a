#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

#include <memory>
#include <vector>

namespace gfx {
class Node;
}

namespace qv {

class AnimationEntity;
class AvataEntity;
class BehaviorOwner;
class RegistryExcute;

// One character action played from its start to its visible outcome: the actor's body
// animation, a projectile or an effect, the moment it arrives, the hit or blocked effect, the
// sounds, and one call back to the owner when the outcome effect is over. It carries the damage
// value; whether the action lands is read from the owner. The owner makes it and keeps it as its
// current behavior; the FX collision control holds a reference while it flies. Engine object
// (animation and action callbacks hold it); main thread only.
//
// A retired behavior (its owner has let it go at a next turn or a reset) is never updated again
// and ignores every callback still on its way, so anything that still holds it is harmless.
class Behavior : public gfx::Ref {
public:
    enum Type : int { kTypeAttack = 1, kTypeMagic = 2, kTypeDefence = 3, kTypeSkill = 4 };

    // Clears damage, flags and the effect caller; subclasses set the actor and behaviorType.
    virtual void initInfo();
    // Deletes the effect caller.
    virtual void destroyInfo();
    // Advances the flight by `dt` seconds; true when the behavior has arrived or finished.
    virtual bool updateBehavior(float dt);
    // Requests the body animation and prepares the launch.
    virtual void start();
    // Shows the outcome after arrival; returns 1.
    virtual int finish();
    // Frame callback of the actor's body animation (the arguments are unused).
    virtual void reciverAniFrame(void* requester, void* animation);
    // Shows the outcome effect (hit or blocked).
    virtual void effectAction();
    // The outcome effect `node` has ended: take it away, set done and call the owner back once.
    virtual void effectActionReciver(gfx::Node* node);
    // Turns the behavior back: it now flies from `owner`'s avatar towards `target`.
    virtual void reverse(AvataEntity* target, BehaviorOwner* owner);
    // Impact sound by behaviorType.
    virtual void requestDemageSound();
    // The owner's action sound, when its action lands.
    virtual void requestActionSound();

    // Takes `caller` (owned; null clears), deleting the previous one.
    void setEffectCaller(RegistryExcute* caller);
    // Runs the effect caller, if any; `keep` leaves it in place for a relaunch.
    void runEffectCaller(bool keep = false);
    bool hasEffectCaller() const { return effectCaller != nullptr; }

    // The owner lets the behavior go: what it shows is taken off the stage, and from now on it is
    // inert (see the class comment).
    void retire();
    bool isRetired() const { return retired; }

    // Sound ids of the impact of an action of `behaviorType`, and of the action of the character
    // of `characterIndex` (0 to 9; none otherwise) playing `blockType`.
    static std::vector<int> demageSoundsOf(int behaviorType);
    static std::vector<int> actionSoundsOf(int characterIndex, int blockType);

    float demage = 0.0f;          // negative for a heal; set by the owner right after start
    bool launched = false;        // flying, or ready to finish
    bool done = false;            // the outcome effect has ended
    int behaviorType = 0;         // selects the impact sound

    BehaviorOwner* getOwner() const { return owner; }
    AvataEntity* getTarget() const { return target; }
    AvataEntity* getActor() const { return actor; }
    gfx::Point getDirection() const { return direction; }
    bool isStarted() const { return started; }

protected:
    // Subclasses also take the owner's effect animations they play (borrowed; any may be null
    // when the character's data has none).
    Behavior(AvataEntity* target, BehaviorOwner* owner, gfx::Point direction);
    ~Behavior() override;

    // Body animation `name` on the owner, with reciverAniFrame as its frame callback.
    void requestBodyAnimation(const char* name);
    // The usual start: the body animation, the launch not yet run, the action sound.
    void startBody(const char* name);
    // Back to "idle" once the body animation has ended.
    void requestIdle();
    // Whether the actor's current body animation has played to its end / is past frame 1.
    bool actorAnimationEnded() const;
    bool actorAnimationPastFrame1() const;
    // The actor's drawn height (absolute, whole points).
    int actorHeight() const;
    // Puts `effect` under the actor's parent (taking it from wherever it is).
    void addToActorParent(gfx::Node* effect) const;
    // Takes `effect` out of its parent, if it has one.
    static void removeFromParent(gfx::Node* effect);
    // Stops `effect` and takes it out of its parent (null is ignored).
    static void takeAway(AnimationEntity* effect);
    // Takes every entity the behavior may be showing off the stage (at a retirement).
    virtual void takeEffectsAway() {}

    BehaviorOwner* owner;    // borrowed
    AvataEntity* target;     // borrowed: the opponent's avatar; arrival is measured against it
    AvataEntity* actor;      // borrowed: the owner's avatar; effects go to its parent
    gfx::Point direction;    // (1, 0) left side, (-1, 0) right side
    bool started = false;    // the launch step has run for this start
    bool retired = false;

private:
    std::unique_ptr<RegistryExcute> effectCaller;   // runs once when the outcome effect ends
};

} // namespace qv
