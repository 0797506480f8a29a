/*
 * Empties a multi-touch, deleting its points, or places them all through one message's offsets and
 * scale.
 */
#include "Kernel/GfxMultiTouchInfo.h"

namespace qv {

void GfxMultiTouchInfo::clearTouch()
{
    allDeleteData();
    touchID = -1;
    touchCount = 0;
}

void GfxMultiTouchInfo::makeWorldPosition(const SI_TouchInfo* touch)
{
    for (auto& entry : *this) {
        entry.second->makeWorldPosition(touch);
    }
}

} // namespace qv
