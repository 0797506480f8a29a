/*
 * Turns its progress into seconds and walks a cursor through the parts. A part is started only
 * when its turn comes, so it reads the node as the previous one left it. The cursor survives
 * between updates and goes back to the first part on each start.
 */
#include "Engine/Actions/Sequence.h"

#include <algorithm>
#include <numeric>

namespace gfx {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    const float duration = std::accumulate(actions.begin(), actions.end(), 0.0f,
                                           [](float sum, FiniteTimeAction* a) { return sum + a->getDuration(); });
    auto* action = new Sequence(actions, duration);
    action->autorelease();
    return action;
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions, float duration) : FiniteTimeAction(duration)
{
    for (FiniteTimeAction* part : actions) {
        mActions.emplace_back(part);
    }
}

void Sequence::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    mCurrent = 0;
    mCurrentStarted = false;
    mCurrentStart = 0;
}

void Sequence::update(double progress)
{
    const double now = progress * getDuration();
    while (mCurrent < mActions.size()) {
        FiniteTimeAction* part = mActions[mCurrent].get();
        if (!mCurrentStarted) {
            part->startWithTarget(mTarget);
            mCurrentStarted = true;
        }
        const double end = mCurrentStart + part->getDuration();
        // Parts of 1 s and 3 s at progress 0.5: now = 2, so the first ends and the second gets (2
        // − 1) / 3. The duration test keeps a zero-length part out of the division.
        if (progress < 1 && part->getDuration() > 0 && !reached(now, end)) {
            part->update(std::clamp((now - mCurrentStart) / part->getDuration(), 0.0, 1.0));
            return;
        }
        part->update(1);
        // By now stop() has stopped this part too; going on would start the next one on a null
        // target.
        if (mTarget == nullptr) {
            return; // the part's callback stopped this sequence
        }
        part->stop();
        // Takes the planned end, not now, so the overshoot counts for the next part.
        mCurrentStart = end;
        ++mCurrent;
        mCurrentStarted = false;
    }
}

void Sequence::stop()
{
    if (mCurrentStarted && mCurrent < mActions.size()) {
        mActions[mCurrent]->stop();
        mCurrentStarted = false;
    }
    FiniteTimeAction::stop();
}

} // namespace gfx
