#pragma once

#include "Engine/Director/Touch.h"

#include <map>
#include <vector>

namespace gfx {

class TouchClaimer;
class TouchDelegate;

// Hands touches (in design points) to their receivers. When a touch begins, the claimers are
// asked first, the most recently registered first; the first that claims it gets the whole
// touch, and no delegate ever sees it. The touches of an event that nobody claimed go, as one
// set, to every standard delegate in priority order (lower numbers first, equal priorities in
// registration order). A touch is followed only if it was accepted when it began: touches that
// began while dispatching was off are ignored to their end. Receivers added or removed during an
// event take effect from the next one. Owned by the director; main thread only.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;
    ~TouchDispatcher();

    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void addClaimer(TouchClaimer* claimer);
    // Forgets the claimer and the touches it holds (their remaining events reach nobody).
    void removeClaimer(TouchClaimer* claimer);

    // Off: touches that begin are ignored; touches already down finish normally. On by default.
    void setDispatchEvents(bool dispatch) { mDispatchEvents = dispatch; }
    bool isDispatchEvents() const { return mDispatchEvents; }

    // Locations in design points.
    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);

    // The number of touches down that the dispatcher follows.
    std::size_t getTouchCount() const { return mTouches.size(); }

private:
    struct DelegateEntry {
        TouchDelegate* delegate;
        int priority;
    };
    struct ActiveTouch {
        Touch touch;
        bool claimed = false;
        TouchClaimer* claimer = nullptr; // null for a claimed touch whose claimer has gone
    };

    // Moves, ends or cancels followed touches; after the `lastEvent` of a touch it is forgotten.
    void follow(const std::vector<TouchPoint>& points, bool lastEvent,
                void (TouchClaimer::*claimerCallback)(const Touch&),
                void (TouchDelegate::*delegateCallback)(const TouchSet&));
    void deliverToDelegates(const TouchSet& touches, void (TouchDelegate::*callback)(const TouchSet&));
    bool isRegistered(const TouchDelegate* delegate) const;
    bool isRegistered(const TouchClaimer* claimer) const;

    std::vector<DelegateEntry> mDelegates; // sorted by priority, stable
    std::vector<TouchClaimer*> mClaimers;  // in registration order
    std::map<int, ActiveTouch> mTouches;   // by touch id
    bool mDispatchEvents = true;
};

} // namespace gfx
