/*
 * Keeps a touch receiver registered with the director's dispatcher for its lifetime; the
 * constructor and destructor run this class's init and destroy steps, so a subclass override is
 * not reached there.
 */
#include "Kernel/GfxTouch.h"

#include "Engine/Director/Director.h"
#include "Engine/Director/TouchDispatcher.h"

namespace qv {

namespace {
constexpr int kTouchPriority = 0;
} // namespace

GfxTouch::GfxTouch()
{
    initGfxTouch();
}

GfxTouch::~GfxTouch()
{
    destroyGfxTouch();
}

void GfxTouch::initGfxTouch()
{
    gfx::TouchDispatcher* dispatcher = gfx::Director::getInstance()->getTouchDispatcher();
    dispatcher->addStandardDelegate(this, kTouchPriority);
    dispatcher->setDispatchEvents(true);
}

void GfxTouch::destroyGfxTouch()
{
    leaveDispatcher();
}

} // namespace qv
