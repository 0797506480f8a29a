/*
 * Drives a button from two flags and one tracked touch id. The dispatcher's touch calls change the
 * highlight, and every change of highlight, enabled flag or background ends in
 * showBackgroundForState, which picks the visible child. The button is registered with the
 * dispatcher only between onEnter and onExit, and onExit also forgets the touch in progress.
 */
#include "Engine/Ui/ControlButton.h"

#include "Engine/Director/Director.h"
#include "Engine/Director/TouchDispatcher.h"

namespace gfx {

ControlButton* ControlButton::create(Node* normalBackground, Callback callback)
{
    auto* button = new ControlButton();
    button->autorelease();
    button->setBackgroundForState(normalBackground, State::Normal);
    button->setCallback(std::move(callback));
    return button;
}

ControlButton::ControlButton()
{
    setAnchorPoint(Point(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void ControlButton::setBackgroundForState(Node* background, State state)
{
    RefPtr<Node>& slot = mBackgrounds[static_cast<std::size_t>(state)];
    if (slot == background) {
        return;
    }
    // The old background leaves the child list while the slot still holds a reference, so the
    // pointer passed to removeChild stays valid.
    if (slot != nullptr) {
        removeChild(slot.get());
    }
    slot.reset(background);
    if (background != nullptr) {
        background->setAnchorPoint(Point(0, 0));
        background->setPosition(0, 0);
        addChild(background);
    }
    // Only the normal background sets the size, and with it the touch area; a larger highlighted
    // picture does not widen it.
    if (state == State::Normal) {
        setContentSize(background == nullptr ? Size() : background->getContentSize());
    }
    showBackgroundForState();
}

Node* ControlButton::getBackgroundForState(State state) const
{
    return mBackgrounds[static_cast<std::size_t>(state)].get();
}

void ControlButton::setEnabled(bool enabled)
{
    mEnabled = enabled;
    if (!enabled) {
        // Clearing the flag keeps a button disabled in mid-press from coming back highlighted when
        // it is enabled again.
        mHighlighted = false;
    }
    showBackgroundForState();
}

ControlButton::State ControlButton::getState() const
{
    // Disabled is tested first, so it outranks any highlight.
    if (!mEnabled) {
        return State::Disabled;
    }
    return mHighlighted ? State::Highlighted : State::Normal;
}

void ControlButton::onEnter()
{
    Node::onEnter();
    Director::getInstance()->getTouchDispatcher()->addClaimer(this);
}

void ControlButton::onExit()
{
    Director::getInstance()->getTouchDispatcher()->removeClaimer(this);
    // With no tracked touch, a late end of the old press matches nothing and cannot fire the
    // callback.
    mTrackedTouch = kNoTouch;
    setHighlighted(false);
    Node::onExit();
}

bool ControlButton::canTakeTouches() const
{
    return isRunning() && mEnabled && isVisibleInTree();
}

bool ControlButton::touchBegan(const Touch& touch)
{
    if (!canTakeTouches() || !containsWorldPoint(touch.location)) {
        return false;
    }
    // A second finger on the button is still claimed, so it does not fall through to what lies
    // behind, but the first finger keeps control of the highlight and the press.
    if (mTrackedTouch == kNoTouch) {
        mTrackedTouch = touch.id;
        setHighlighted(true);
    }
    return true;
}

void ControlButton::touchMoved(const Touch& touch)
{
    if (touch.id == mTrackedTouch) {
        // Sliding off drops the highlight yet keeps the touch tracked, so sliding back on restores
        // it.
        setHighlighted(canTakeTouches() && containsWorldPoint(touch.location));
    }
}

void ControlButton::touchEnded(const Touch& touch)
{
    if (touch.id != mTrackedTouch) {
        return;
    }
    // Tracking and highlight are reset before the callback runs, so the callback sees a button at
    // rest even if it disables, removes or reuses it.
    mTrackedTouch = kNoTouch;
    setHighlighted(false);
    if (canTakeTouches() && containsWorldPoint(touch.location) && mCallback) {
        RefPtr<ControlButton> kept(this); // the callback may remove the button
        mCallback(this);
    }
}

void ControlButton::touchCancelled(const Touch& touch)
{
    if (touch.id == mTrackedTouch) {
        mTrackedTouch = kNoTouch;
        setHighlighted(false);
    }
}

void ControlButton::setHighlighted(bool highlighted)
{
    mHighlighted = highlighted;
    showBackgroundForState();
}

void ControlButton::showBackgroundForState()
{
    Node* shown = getBackgroundForState(getState());
    // A state without its own background falls back to the normal one; if that is missing too,
    // every background is hidden.
    if (shown == nullptr) {
        shown = getBackgroundForState(State::Normal);
    }
    for (const RefPtr<Node>& background : mBackgrounds) {
        if (background != nullptr) {
            background->setVisible(background.get() == shown);
        }
    }
}

} // namespace gfx
