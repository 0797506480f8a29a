/*
 * Unregisters a dying delegate, so its dispatcher keeps no dangling pointer.
 */
#include "Engine/Director/KeypadDelegate.h"

#include "Engine/Director/KeypadDispatcher.h"

namespace gfx {

KeypadDelegate::~KeypadDelegate()
{
    if (mDispatcher != nullptr) {
        mDispatcher->removeDelegate(this);
    }
}

} // namespace gfx
