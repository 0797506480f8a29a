/*
 * Routes one touch message to the receiver's hook for its phase: single phases pass the single
 * point, multi phases the group of points. The hook's answer is written back into the message,
 * where the sender can read it.
 */
#include "Kernel/TouchDispacher.h"

#include "Kernel/GfxTouchDispatcher.h"
#include "Kernel/SI_TouchInfo.h"

namespace qv {

namespace {

// Fills the world positions of `points` for the receiver and lets `hook` answer.
template <typename Points>
void handOver(GfxTouchDispatcher* dispatcher, SI_TouchInfo* touch, Points* points,
              bool (GfxTouchDispatcher::*hook)(Points*))
{
    // A message without the points its phase calls for reaches no hook, and handled keeps its
    // earlier value.
    if (points == nullptr) {
        return;
    }
    // The positions must be filled before the hook runs, because the hook receives only the points
    // and not the message.
    points->makeWorldPosition(touch);
    touch->handled = (dispatcher->*hook)(points);
}

} // namespace

void TouchDispacher::touchProcess(GfxTouchDispatcher* dispatcher, SI_TouchInfo* touch)
{
    if (!dispatcher->enabled) {
        return;
    }
    // These are borrowed; the message keeps ownership.
    GfxSingleTouchInfo* point = touch->singleTouch.get();
    GfxMultiTouchInfo* points = touch->multiTouch.get();
    switch (touch->phase) {
    case SI_TouchInfo::kSingleBegan:
        handOver(dispatcher, touch, point, &GfxTouchDispatcher::beginTouch);
        break;
    case SI_TouchInfo::kSingleMoved:
        handOver(dispatcher, touch, point, &GfxTouchDispatcher::moveTouch);
        break;
    case SI_TouchInfo::kSingleEnded:
        handOver(dispatcher, touch, point, &GfxTouchDispatcher::endTouch);
        break;
    case SI_TouchInfo::kMultiBegan:
        handOver(dispatcher, touch, points, &GfxTouchDispatcher::beginMultiTouch);
        break;
    case SI_TouchInfo::kMultiMoved:
        handOver(dispatcher, touch, points, &GfxTouchDispatcher::moveMultiTouch);
        break;
    case SI_TouchInfo::kMultiEnded:
        handOver(dispatcher, touch, points, &GfxTouchDispatcher::endMultiTouch);
        break;
    default:
        break;
    }
}

} // namespace qv
