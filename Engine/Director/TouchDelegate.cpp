/*
 * Takes a delegate off its dispatcher's list, on request or when it is destroyed.
 */
#include "Engine/Director/TouchDelegate.h"

#include "Engine/Director/TouchDispatcher.h"

namespace gfx {

TouchDelegate::~TouchDelegate()
{
    leaveDispatcher();
}

void TouchDelegate::leaveDispatcher()
{
    if (mDispatcher != nullptr) {
        mDispatcher->removeDelegate(this);
    }
}

} // namespace gfx
