/*
 * Gives every part its own progress from one shared clock in seconds. The finished flag keeps a
 * part that has ended from being updated or stopped again until the next start clears it.
 */
#include "Engine/Actions/Spawn.h"

#include <algorithm>

namespace gfx {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    float duration = 0;
    for (FiniteTimeAction* part : actions) {
        // Parts of 1, 3 and 2 s give 3; an empty list gives 0.
        duration = std::max(duration, part->getDuration());
    }
    auto* action = new Spawn(actions, duration);
    action->autorelease();
    return action;
}

Spawn::Spawn(std::initializer_list<FiniteTimeAction*> actions, float duration) : FiniteTimeAction(duration)
{
    for (FiniteTimeAction* part : actions) {
        mParts.push_back({RefPtr<FiniteTimeAction>(part)});
    }
}

void Spawn::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    for (Part& part : mParts) {
        part.finished = false;
        part.action->startWithTarget(target);
    }
}

void Spawn::update(double progress)
{
    const double now = progress * getDuration();
    for (Part& part : mParts) {
        if (part.finished) {
            continue;
        }
        const double duration = part.action->getDuration();
        // Parts of 1 s and 4 s at progress 0.5: now = 2, so the first gets exactly 1 and the
        // second 2 / 4 = 0.5. Progress 1 ends whatever is left.
        if (progress < 1 && !reached(now, duration)) {
            part.action->update(std::clamp(now / duration, 0.0, 1.0));
            continue;
        }
        part.action->update(1);
        // stop() has then stopped every unfinished part, so the loop must not update the rest.
        if (mTarget == nullptr) {
            return; // a part's callback stopped this spawn
        }
        part.action->stop();
        part.finished = true;
    }
}

void Spawn::stop()
{
    for (Part& part : mParts) {
        if (!part.finished) {
            part.action->stop();
        }
    }
    FiniteTimeAction::stop();
}

} // namespace gfx
