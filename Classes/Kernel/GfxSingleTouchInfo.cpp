/*
 * Resets a touch point or converts its layout position for a receiver, keeping x and y so each
 * conversion starts from the same values.
 */
#include "Kernel/GfxSingleTouchInfo.h"

#include "Kernel/SI_TouchInfo.h"

namespace qv {

void GfxSingleTouchInfo::clearTouch()
{
    touchID = -1;
    x = 0;
    y = 0;
    worldX = 0;
    worldY = 0;
    touchCount = 0;
}

void GfxSingleTouchInfo::makeWorldPosition(const SI_TouchInfo* touch)
{
    const SI_TouchInfo::WorldPoint world = touch->makeWorldPoint(x, y);
    worldX = static_cast<float>(world.x);
    worldY = static_cast<float>(world.y);
}

} // namespace qv
