#pragma once

namespace qv {

class GfxTouchDispatcher;
class SI_TouchInfo;

// One hand-over of a touch message to one receiver, performed by the constructor: a receiver
// whose touches are switched off gets nothing; otherwise the world positions are filled for it,
// the hook of the message's phase is called and its answer becomes the message's `handled`.
class TouchDispacher {
public:
    TouchDispacher(GfxTouchDispatcher* dispatcher, SI_TouchInfo* touch) { touchProcess(dispatcher, touch); }

    void touchProcess(GfxTouchDispatcher* dispatcher, SI_TouchInfo* touch);
};

} // namespace qv
