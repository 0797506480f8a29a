/*
 * Keeps the behaviors in flight in two queues, one for each fighter, and steps them every frame.
 * Messages carrying a behavior put it in the queue of the avatar it names; updateList takes each
 * one out, updates it, and either puts it back or reports its arrival to the owner first and then
 * to the opponent. Those reports may change the queues in the middle of a walk, so the walk is
 * bounded by the length it started with.
 */
#include "Scene/Stage/Battle/CP_FXCollusionControl.h"

#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Scene/Stage/Battle/SI_FXActionInfo.h"

#include <algorithm>
#include <utility>

namespace qv {

CP_FXCollusionControl::CP_FXCollusionControl(AvataEntity* myAvata, AvataEntity* otherAvata,
                                             CP_CharacterControl* myControl, CP_CharacterControl* otherControl)
    : GameCommandProcess(kKind, kFlagNone, 6),
      myAvata(myAvata),
      otherAvata(otherAvata),
      myControl(myControl),
      otherControl(otherControl)
{
}

CP_FXCollusionControl::~CP_FXCollusionControl()
{
    destroyFXCollusionControl();
}

void CP_FXCollusionControl::destroyFXCollusionControl()
{
    myBehaviors.clear();
    otherBehaviors.clear();
}

int CP_FXCollusionControl::updateCommandSource(float dt)
{
    updateList(myBehaviors, dt, myControl.get(), otherControl.get());
    updateList(otherBehaviors, dt, otherControl.get(), myControl.get());
    return 0;
}

void CP_FXCollusionControl::updateList(BehaviorList& list, float dt, CP_CharacterControl* owner,
                                       CP_CharacterControl* other)
{
    // A behavior that comes in during the walk (a control launches again when it hears of an
    // arrival) waits for the next frame.
    for (std::size_t walked = list.size(); walked > 0 && !list.empty(); --walked) {
        // The behavior leaves the queue before it is updated; this local reference keeps it alive
        // through both callbacks, and isInFlight no longer finds it, so it may be launched again
        // from there.
        gfx::RefPtr<Behavior> behavior = std::move(list.front());
        list.pop_front();
        if (behavior->isRetired()) {
            continue;
        }
        // A true result means arrival; false sends it to the back, which keeps the queue's order
        // over a full walk.
        if (!behavior->updateBehavior(dt)) {
            list.push_back(std::move(behavior));
            continue;
        }
        if (owner != nullptr) {
            owner->reciverMyBehavior(behavior.get(), other);
        }
        if (other != nullptr) {
            other->reciverOtherBehavior(behavior.get(), owner);
        }
    }
}

void CP_FXCollusionControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    if (auto* action = messageAs<SI_FXActionInfo>(info); action != nullptr && action->code == SI_FXActionInfo::kCode) {
        addBehavior(action->avata, action->behavior.get());
    }
}

void CP_FXCollusionControl::addBehavior(AvataEntity* avata, Behavior* behavior)
{
    // A second entry for the same behavior would update it twice in a frame.
    if (behavior == nullptr || avata == nullptr || isInFlight(behavior)) {
        return;
    }
    if (avata == myAvata) {
        myBehaviors.emplace_back(behavior);
    } else if (avata == otherAvata) {
        otherBehaviors.emplace_back(behavior);
    }
}

void CP_FXCollusionControl::removeBehavior(Behavior* behavior)
{
    for (BehaviorList* list : {&myBehaviors, &otherBehaviors}) {
        std::erase_if(*list, [behavior](const gfx::RefPtr<Behavior>& entry) { return entry.get() == behavior; });
    }
}

bool CP_FXCollusionControl::isInFlight(const Behavior* behavior) const
{
    for (const BehaviorList* list : {&myBehaviors, &otherBehaviors}) {
        if (std::any_of(list->begin(), list->end(),
                        [behavior](const gfx::RefPtr<Behavior>& entry) { return entry.get() == behavior; })) {
            return true;
        }
    }
    return false;
}

} // namespace qv
