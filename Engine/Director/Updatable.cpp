/*
 * Takes an object off its scheduler, on request or when it is destroyed.
 */
#include "Engine/Director/Updatable.h"

#include "Engine/Director/Scheduler.h"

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
