/*
 * Ties an object's per-frame tick to its lifetime, scheduling it on construction and unscheduling
 * it on destruction.
 */
#include "Kernel/GfxProcess.h"

#include "Engine/Base/Scheduler.h"
#include "Engine/Director/Director.h"

namespace qv {

GfxProcess::GfxProcess()
{
    // Runs this class's version even if a subclass overrides it.
    init();
}

GfxProcess::~GfxProcess()
{
    destroy();
}

void GfxProcess::update(float) {}

void GfxProcess::init()
{
    gfx::Director::getInstance()->getScheduler()->scheduleUpdate(this, false);
}

void GfxProcess::destroy()
{
    leaveScheduler();
}

} // namespace qv
