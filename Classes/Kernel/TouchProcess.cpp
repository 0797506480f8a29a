/*
 * Began, moved and ended callbacks each build one message from the touch set and post it to the
 * command pool. The count of touches down picks the single or multi phase and is stamped on every
 * point, so the order of counting and building matters. Screen messages arrive separately and only
 * refresh the stored offsets, which play no part in the point positions.
 */
#include "Kernel/TouchProcess.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_ScreenInfo.h"
#include "Kernel/SI_TouchInfo.h"
#include "Kernel/SubjectInfoPool.h"

#include <algorithm>

namespace qv {

namespace {

// The layout canvas is centred on the design area: a design point moves by half the difference.
int layoutXOffset()
{
    // The cast drops the half left by an odd difference: 5 gives 2.
    return static_cast<int>((kLayoutWidth - gScreenWidth) * 0.5);
}

int layoutYOffset()
{
    return static_cast<int>((kLayoutHeight - gScreenHeight) * 0.5);
}

int touchCount(const gfx::TouchSet& touches)
{
    return static_cast<int>(touches.size());
}

} // namespace

TouchProcess::TouchProcess() : CommandObserve(kObserveID) {}

void TouchProcess::touchesBegan(const gfx::TouchSet& touches)
{
    // Counted before the message is built, so the new touches are included. The floor of 1
    // restores a count that cancels took below zero: -1 plus one touch is 0, raised to 1.
    touchesDown = std::max(touchesDown + touchCount(touches), 1);
    postTouchInfo(makeTouchInfo(touches, SI_TouchInfo::kSingleBegan, SI_TouchInfo::kMultiBegan));
}

void TouchProcess::touchesMoved(const gfx::TouchSet& touches)
{
    postTouchInfo(makeTouchInfo(touches, SI_TouchInfo::kSingleMoved, SI_TouchInfo::kMultiMoved));
}

void TouchProcess::touchesEnded(const gfx::TouchSet& touches)
{
    // Built before the count drops: lifting one of two fingers still gives a multi phase with a
    // count of 2, and lifting the last one gives a single phase.
    postTouchInfo(makeTouchInfo(touches, SI_TouchInfo::kSingleEnded, SI_TouchInfo::kMultiEnded));
    touchesDown = std::max(touchesDown - touchCount(touches), 0);
}

void TouchProcess::touchesCancelled(const gfx::TouchSet& touches)
{
    touchesDown -= touchCount(touches);
}

void TouchProcess::processObserve(SubjectInfo* info)
{
    if (info->kind != SI_ScreenInfo::kKind) {
        return;
    }
    auto* screen = messageCast<SI_ScreenInfo>(info);
    screenXOffset = screen->xOffset;
    screenYOffset = screen->yOffset;
    screen->successMsg();
}

SI_TouchInfo* TouchProcess::makeTouchInfo(const gfx::TouchSet& touches, int singlePhase, int multiPhase)
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    // An empty set must stop here, since the single branch reads `front()`.
    if (messages == nullptr || touches.empty()) {
        return nullptr;
    }
    auto* touch = messageCast<SI_TouchInfo>(messages->createRegistrySubjectInfo(SI_TouchInfo::kKind, 0));
    const float xOffset = static_cast<float>(layoutXOffset());
    const float yOffset = static_cast<float>(layoutYOffset());
    auto makePoint = [&](const gfx::Touch& from) {
        auto* point = new GfxSingleTouchInfo();
        // Identifiers are drawn anew for each point of each message, so they cannot be used to
        // follow a finger from began to ended.
        point->touchID = makeID();
        point->x = from.location.x + xOffset;
        point->y = from.location.y + yOffset;
        point->touchCount = touchesDown;
        return point;
    };
    if (touchesDown == 1) {
        touch->phase = singlePhase;
        touch->singleTouch.reset(makePoint(touches.front()));
    } else {
        touch->phase = multiPhase;
        touch->multiTouch = std::make_unique<GfxMultiTouchInfo>();
        for (const gfx::Touch& from : touches) {
            GfxSingleTouchInfo* point = makePoint(from);
            touch->multiTouch->insertData(point->touchID, point);
        }
        touch->multiTouch->touchID = makeID();
        touch->multiTouch->touchCount = touchesDown;
    }
    return touch;
}

void TouchProcess::postTouchInfo(SI_TouchInfo* touch)
{
    if (touch != nullptr) {
        GameCommandPool::sendSubjectInfo(touch);
    }
}

} // namespace qv
