#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Director/TouchClaimer.h"
#include "Engine/Nodes/Node.h"

#include <array>
#include <functional>

namespace gfx {

// A stand-alone button (not part of a menu) that takes touches straight from the touch
// dispatcher, ahead of the game's own touch handling: while running, enabled and visible with
// all its ancestors, it claims a touch that begins on its content rectangle. It shows its
// highlighted background while the finger is on it and fires when the finger lifts inside.
// Its backgrounds are its children (placed at its bottom left); its content size is the normal
// background's. Hit tests use its node-to-world transform, as menus do.
class ControlButton : public Node, public TouchClaimer {
public:
    enum class State { Normal, Highlighted, Disabled };
    // What a press runs, given the button. It does not keep its target alive.
    using Callback = std::function<void(Ref* sender)>;

    // `normalBackground` may be null (a button with no look of its own).
    static ControlButton* create(Node* normalBackground = nullptr, Callback callback = nullptr);

    // The background shown in `state`; a state without one shows the normal background.
    void setBackgroundForState(Node* background, State state);
    Node* getBackgroundForState(State state) const;
    void setCallback(Callback callback) { mCallback = std::move(callback); }

    // Whether the button takes touches (and shows its disabled background when it cannot).
    void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }
    bool isHighlighted() const { return mHighlighted; }
    State getState() const;

    void onEnter() override;
    void onExit() override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    ControlButton();

    bool canTakeTouches() const;
    void setHighlighted(bool highlighted);
    void showBackgroundForState();

    std::array<RefPtr<Node>, 3> mBackgrounds; // by State
    Callback mCallback;
    bool mEnabled = true;
    bool mHighlighted = false;
    static constexpr int kNoTouch = -1;
    int mTrackedTouch = kNoTouch;
};

} // namespace gfx
