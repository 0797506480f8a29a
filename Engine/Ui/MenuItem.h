#pragma once

#include "Engine/Nodes/Node.h"

#include <functional>

namespace gfx {

// A button of a menu: the menu highlights it while a finger holds it (`selected`) and fires it
// (`activate`) when the finger lifts inside it. Its look is its children; its touch area is its
// content rectangle. Enabled by default; a disabled item takes no touches.
class MenuItem : public Node {
public:
    // What a press runs, given the item. It does not keep its target alive: the target is the
    // screen that holds the item.
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback = nullptr);

    void setCallback(Callback callback) { mCallback = std::move(callback); }
    // Runs the callback, if the item is enabled.
    virtual void activate();

    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return mSelected; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }

protected:
    MenuItem();

private:
    Callback mCallback;
    bool mSelected = false;
    bool mEnabled = true;
};

} // namespace gfx
