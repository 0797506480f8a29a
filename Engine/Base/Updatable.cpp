/*
 * Detaches an object from its scheduler; unscheduleUpdate clears mScheduler, so a second call does
 * nothing.
 */
#include "Engine/Base/Updatable.h"

#include "Engine/Base/Scheduler.h"

namespace gfx {

Updatable::~Updatable()
{
    leaveScheduler();
}

void Updatable::leaveScheduler()
{
    if (mScheduler != nullptr) {
        mScheduler->unscheduleUpdate(this);
    }
}

} // namespace gfx
