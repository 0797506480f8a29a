#pragma once

namespace qv {

class SI_TouchInfo;

// One touch point of a touch message: where the finger is in layout coordinates, and where it is
// for the receiver that is being offered the touch (its world position, filled just before each
// hand-over). Owned by its touch message or by the multi-touch that holds it.
class GfxSingleTouchInfo {
public:
    GfxSingleTouchInfo() { initGfxSingleTouchInfo(); }

    void initGfxSingleTouchInfo() { clearTouch(); }
    // Back to "no touch": identifier -1, every position 0, no touches down.
    void clearTouch();
    // Sets the world position from the layout position through the message's offsets and scale.
    void makeWorldPosition(const SI_TouchInfo* touch);

    int touchID;        // a fresh serial number for every point of every touch event
    float x;            // layout coordinates
    float y;
    float worldX;       // the receiver's coordinates
    float worldY;
    int touchCount;     // touches down when the point was recorded
};

} // namespace qv
