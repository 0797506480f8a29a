#include "Kernel/TouchDispacher.h"

#include "Kernel/GfxTouchDispatcher.h"
#include "Kernel/SI_TouchInfo.h"

namespace qv {

void TouchDispacher::touchProcess(GfxTouchDispatcher* dispatcher, SI_TouchInfo* touch)
{
    if (!dispatcher->enabled) {
        return;
    }
    if (touch->isSingleTouch() && touch->singleTouch != nullptr) {
        GfxSingleTouchInfo* point = touch->singleTouch.get();
        point->makeWorldPosition(touch);
        switch (touch->phase) {
        case SI_TouchInfo::kSingleBegan:
            touch->handled = dispatcher->beginTouch(point);
            break;
        case SI_TouchInfo::kSingleMoved:
            touch->handled = dispatcher->moveTouch(point);
            break;
        default:
            touch->handled = dispatcher->endTouch(point);
            break;
        }
    } else if (touch->isMultiTouch() && touch->multiTouch != nullptr) {
        GfxMultiTouchInfo* points = touch->multiTouch.get();
        points->makeWorldPosition(touch);
        switch (touch->phase) {
        case SI_TouchInfo::kMultiBegan:
            touch->handled = dispatcher->beginMultiTouch(points);
            break;
        case SI_TouchInfo::kMultiMoved:
            touch->handled = dispatcher->moveMultiTouch(points);
            break;
        default:
            touch->handled = dispatcher->endMultiTouch(points);
            break;
        }
    }
}

} // namespace qv
