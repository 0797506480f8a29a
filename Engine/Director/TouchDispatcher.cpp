/*
 * Records each accepted touch by its id when it begins, together with who took it, and routes its
 * later events by that record. The began path asks the claimers and gathers what they leave for
 * the delegates; moved, ended and cancelled share one path, differing in the callbacks and in
 * whether the record is dropped. Receivers may register, leave or be destroyed inside a callback,
 * so calls run over copies and each receiver is looked up again just before its own call.
 */
#include "Engine/Director/TouchDispatcher.h"

#include "Engine/Director/TouchClaimer.h"
#include "Engine/Director/TouchDelegate.h"

#include <algorithm>

namespace gfx {

TouchDispatcher::~TouchDispatcher()
{
    // Receivers may outlive the dispatcher; a pointer left set would make their destructors call
    // into a freed object.
    for (const DelegateEntry& entry : mDelegates) {
        entry.delegate->mDispatcher = nullptr;
    }
    for (TouchClaimer* claimer : mClaimers) {
        claimer->mDispatcher = nullptr;
    }
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority)
{
    // Leaving first keeps one entry per delegate, so adding it again changes its priority instead
    // of doubling its events.
    if (delegate->mDispatcher != nullptr) {
        delegate->mDispatcher->removeDelegate(delegate);
    }
    // The insertion point is after equal priorities: adding 5 to 0, 5, 5, 10 puts it just before
    // the 10.
    auto position = std::upper_bound(mDelegates.begin(), mDelegates.end(), priority,
                                     [](int p, const DelegateEntry& entry) { return p < entry.priority; });
    mDelegates.insert(position, {delegate, priority});
    delegate->mDispatcher = this;
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    std::erase_if(mDelegates, [delegate](const DelegateEntry& entry) { return entry.delegate == delegate; });
    delegate->mDispatcher = nullptr;
}

void TouchDispatcher::addClaimer(TouchClaimer* claimer)
{
    if (claimer->mDispatcher != nullptr) {
        claimer->mDispatcher->removeClaimer(claimer);
    }
    mClaimers.push_back(claimer);
    claimer->mDispatcher = this;
}

void TouchDispatcher::removeClaimer(TouchClaimer* claimer)
{
    std::erase(mClaimers, claimer);
    claimer->mDispatcher = nullptr;
    // These touches stay marked as claimed, so they do not pass to the delegates halfway through.
    for (auto& [id, active] : mTouches) {
        if (active.claimer == claimer) {
            active.claimer = nullptr;
        }
    }
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points)
{
    if (!mDispatchEvents) {
        return;
    }
    TouchSet unclaimed;
    // A callback may change mClaimers, which would invalidate iterators into it.
    const std::vector<TouchClaimer*> claimers = mClaimers;
    for (const TouchPoint& point : points) {
        if (mTouches.contains(point.id)) {
            continue; // a second "began" for a touch that is down already
        }
        ActiveTouch active{Touch{point.id, point.location, point.location, point.location}};
        for (auto it = claimers.rbegin(); it != claimers.rend(); ++it) {
            if (isRegistered(*it) && (*it)->touchBegan(active.touch)) {
                active.claimed = true;
                // The claimer may have left inside touchBegan. removeClaimer could not clear this
                // touch, which is not in mTouches yet, so the check is made here.
                active.claimer = isRegistered(*it) ? *it : nullptr;
                break;
            }
        }
        mTouches[point.id] = active;
        if (!active.claimed) {
            unclaimed.push_back(active.touch);
        }
    }
    deliverToDelegates(unclaimed, &TouchDelegate::touchesBegan);
}

void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points)
{
    follow(points, false, &TouchClaimer::touchMoved, &TouchDelegate::touchesMoved);
}

void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points)
{
    follow(points, true, &TouchClaimer::touchEnded, &TouchDelegate::touchesEnded);
}

void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points)
{
    follow(points, true, &TouchClaimer::touchCancelled, &TouchDelegate::touchesCancelled);
}

void TouchDispatcher::follow(const std::vector<TouchPoint>& points, bool lastEvent,
                             void (TouchClaimer::*claimerCallback)(const Touch&),
                             void (TouchDelegate::*delegateCallback)(const TouchSet&))
{
    TouchSet unclaimed;
    std::vector<std::pair<TouchClaimer*, Touch>> claimed;
    // Updates every record before any callback runs, since a callback may change mTouches. The
    // receivers get copies of the touches, which outlast the erase below.
    for (const TouchPoint& point : points) {
        auto it = mTouches.find(point.id);
        if (it == mTouches.end()) {
            continue; // not followed: it began while dispatching was off, or never
        }
        Touch& touch = it->second.touch;
        touch.previousLocation = touch.location;
        touch.location = point.location;
        if (!it->second.claimed) {
            unclaimed.push_back(touch);
        } else if (it->second.claimer != nullptr) {
            claimed.emplace_back(it->second.claimer, touch);
        }
        if (lastEvent) {
            mTouches.erase(it);
        }
    }
    for (const auto& [claimer, touch] : claimed) {
        if (isRegistered(claimer)) {
            (claimer->*claimerCallback)(touch);
        }
    }
    // Also reached when every touch was claimed; the empty set is then dropped without a call.
    deliverToDelegates(unclaimed, delegateCallback);
}

void TouchDispatcher::deliverToDelegates(const TouchSet& touches, void (TouchDelegate::*callback)(const TouchSet&))
{
    if (touches.empty()) {
        return;
    }
    const std::vector<DelegateEntry> delegates = mDelegates;
    for (const DelegateEntry& entry : delegates) {
        // Compares addresses only, so an entry whose delegate was destroyed by an earlier callback
        // is skipped without being touched.
        if (isRegistered(entry.delegate)) {
            (entry.delegate->*callback)(touches);
        }
    }
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const
{
    return std::any_of(mDelegates.begin(), mDelegates.end(),
                       [delegate](const DelegateEntry& entry) { return entry.delegate == delegate; });
}

bool TouchDispatcher::isRegistered(const TouchClaimer* claimer) const
{
    return std::find(mClaimers.begin(), mClaimers.end(), claimer) != mClaimers.end();
}

} // namespace gfx
