#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/ThreadControl.h"
#include "Scene/Stage/Battle/Behavior.h"
#include "Scene/Stage/Battle/CP_CharacterControl.h"

#include <deque>

namespace qv {

class AvataEntity;

// Moves every behavior in flight once a frame, the player's first, and when one arrives hands it
// to both character controls: its owner hears that its behavior has arrived, the other side that
// the opponent's has. A behavior that has not arrived waits for the next frame.
//
// Each list entry holds a reference on its behavior, so a behavior whose owner lets it go (next
// turn, reset) never disappears under the walk; a retired behavior is dropped without being
// updated again. Made by the match control with the two controls, owned by the command pool. An
// engine object, like the controls it calls. Main thread only.
class CP_FXCollusionControl : public gfx::Ref, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = 0x4000C;

    // The avatars are borrowed; each control is held by a reference.
    CP_FXCollusionControl(AvataEntity* myAvata, AvataEntity* otherAvata, CP_CharacterControl* myControl,
                          CP_CharacterControl* otherControl);
    ~CP_FXCollusionControl() override;

    // Lets every behavior in flight go.
    virtual void destroyFXCollusionControl();

    int updateCommandSource(float dt) override;
    void subjectDispatch(SubjectInfo* info) override;

    // Registers `behavior` as the player's when `avata` is the player's avatar, as the opponent's
    // when it is the opponent's; anything else is ignored, and so is a behavior already in flight.
    void addBehavior(AvataEntity* avata, Behavior* behavior);
    // Takes `behavior` out of the lists and lets it go (its owner has deleted it).
    void removeBehavior(Behavior* behavior);

    const std::deque<gfx::RefPtr<Behavior>>& getMyBehaviors() const { return myBehaviors; }
    const std::deque<gfx::RefPtr<Behavior>>& getOtherBehaviors() const { return otherBehaviors; }

private:
    using BehaviorList = std::deque<gfx::RefPtr<Behavior>>;

    // One frame of `list`: the behaviors there when the walk starts, each updated once.
    void updateList(BehaviorList& list, float dt, CP_CharacterControl* owner, CP_CharacterControl* other);
    bool isInFlight(const Behavior* behavior) const;

    AvataEntity* myAvata;      // borrowed
    AvataEntity* otherAvata;   // borrowed
    gfx::RefPtr<CP_CharacterControl> myControl;
    gfx::RefPtr<CP_CharacterControl> otherControl;
    BehaviorList myBehaviors;
    BehaviorList otherBehaviors;
};

} // namespace qv
