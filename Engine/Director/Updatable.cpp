#include "Engine/Director/Updatable.h"

#include "Engine/Director/Scheduler.h"

namespace gfx {

Updatable::~Updatable()
{
    if (mScheduler != nullptr) {
        mScheduler->unscheduleUpdate(this);
    }
}

} // namespace gfx
