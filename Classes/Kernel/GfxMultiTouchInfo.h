#pragma once

#include "Kernel/GfxSingleTouchInfo.h"
#include "Kernel/MapWrap.h"

namespace qv {

class SI_TouchInfo;

// The points of one multi-touch event, by their touch identifiers (owned), with the event's own
// identifier and the number of touches down. Owned by its touch message.
class GfxMultiTouchInfo : public MapWrap<int, GfxSingleTouchInfo> {
public:
    GfxMultiTouchInfo() { initGfxMultiTouchInfo(); }

    void initGfxMultiTouchInfo() { clearTouch(); }
    // Deletes the points and resets the identifier (-1) and the count.
    void clearTouch();
    // Sets the world position of every point (see GfxSingleTouchInfo).
    void makeWorldPosition(const SI_TouchInfo* touch);

    int touchID;        // drawn from the same serial as the points
    int touchCount;     // touches down when the event was recorded
};

} // namespace qv
