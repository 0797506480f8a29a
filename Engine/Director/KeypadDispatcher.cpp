/*
 * Keeps the delegate list and each delegate's back pointer in step, so whichever side is destroyed
 * first can detach from the other. Both keys go through `dispatch`, which takes the handler as a
 * member pointer.
 */
#include "Engine/Director/KeypadDispatcher.h"

#include "Engine/Director/KeypadDelegate.h"

#include <algorithm>

namespace gfx {

KeypadDispatcher::~KeypadDispatcher()
{
    for (KeypadDelegate* delegate : mDelegates) {
        delegate->mDispatcher = nullptr;
    }
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate)
{
    if (delegate->mDispatcher == this) {
        return;
    }
    // A delegate has a single back pointer, so it must leave its old dispatcher before joining
    // this one.
    if (delegate->mDispatcher != nullptr) {
        delegate->mDispatcher->removeDelegate(delegate);
    }
    mDelegates.push_back(delegate);
    delegate->mDispatcher = this;
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate)
{
    std::erase(mDelegates, delegate);
    delegate->mDispatcher = nullptr;
}

void KeypadDispatcher::dispatchBackKey()
{
    dispatch(&KeypadDelegate::onBackKey);
}

void KeypadDispatcher::dispatchMenuKey()
{
    dispatch(&KeypadDelegate::onMenuKey);
}

void KeypadDispatcher::dispatch(void (KeypadDelegate::*key)())
{
    // Handlers may change the list, so a copy is walked. The check compares addresses without
    // dereferencing, which skips delegates removed or destroyed by an earlier handler.
    const std::vector<KeypadDelegate*> delegates = mDelegates;
    for (KeypadDelegate* delegate : delegates) {
        if (isRegistered(delegate)) {
            (delegate->*key)();
        }
    }
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* delegate) const
{
    return std::find(mDelegates.begin(), mDelegates.end(), delegate) != mDelegates.end();
}

} // namespace gfx
