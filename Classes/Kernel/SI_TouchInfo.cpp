/*
 * Carries one touch whose point objects belong to the message alone, so cloning moves them out of
 * the source. The receiver's scale and offsets are not cloned.
 */
#include "Kernel/SI_TouchInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_TouchInfo::SI_TouchInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_TouchInfo::initSubjectInfo()
{
    SubjectInfoRegistry::initSubjectInfo();
    initTouchInfo();
}

void SI_TouchInfo::initTouchInfo()
{
    phase = kPhaseNone;
    singleTouch.reset();
    multiTouch.reset();
    scale = 1.0f;
    xOffset = 0.0f;
    yOffset = 0.0f;
}

void SI_TouchInfo::processMsg()
{
    singleTouch.reset();
    multiTouch.reset();
    SubjectInfoRegistry::processMsg();
}

void SI_TouchInfo::fromClone(SubjectInfo* other)
{
    if (auto* touch = messageAs<SI_TouchInfo>(other)) {
        phase = touch->phase;
        singleTouch = std::move(touch->singleTouch);
        multiTouch = std::move(touch->multiTouch);
    }
}

SI_TouchInfo::WorldPoint SI_TouchInfo::makeWorldPoint(float x, float y) const
{
    // With x 300, offset 100 and scale 2 this gives 150 - 50 = 100. The cast truncates toward
    // zero, so -0.5 becomes 0; scale must not be zero.
    return WorldPoint{static_cast<int>(x / scale - xOffset / scale), static_cast<int>(y / scale - yOffset / scale)};
}

} // namespace qv
