#pragma once

#include <vector>

namespace gfx {

class KeypadDelegate;

// Hands the back and menu keys to every registered delegate, in registration order (a scene and
// a screen of it may both listen; each decides for itself). Delegates added or removed while a
// key is handed out take effect from the next key. Owned by the director; main thread only.
class KeypadDispatcher {
public:
    KeypadDispatcher() = default;
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;
    ~KeypadDispatcher();

    // A delegate added twice is still called once a key.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);

    void dispatchBackKey();
    void dispatchMenuKey();

private:
    void dispatch(void (KeypadDelegate::*key)());
    bool isRegistered(const KeypadDelegate* delegate) const;

    std::vector<KeypadDelegate*> mDelegates;
};

} // namespace gfx
