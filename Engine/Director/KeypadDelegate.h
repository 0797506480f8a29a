#pragma once

namespace gfx {

class KeypadDispatcher;

// A receiver of the device's back and menu keys (Escape/Backspace and F1 on a desktop). Both do
// nothing unless overridden. Leaves its dispatcher by itself when it is destroyed.
class KeypadDelegate {
public:
    virtual void onBackKey() {}
    virtual void onMenuKey() {}

protected:
    KeypadDelegate() = default;
    KeypadDelegate(const KeypadDelegate&) = delete;
    KeypadDelegate& operator=(const KeypadDelegate&) = delete;
    virtual ~KeypadDelegate();

private:
    friend class KeypadDispatcher;
    KeypadDispatcher* mDispatcher = nullptr; // the dispatcher it is registered with, or null
};

} // namespace gfx
