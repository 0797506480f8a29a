/*
 * Captures the window size once, at construction, while offsets and scale keep their defaults
 * until a sender sets them. Cloning takes over the sender's captured size instead of asking the
 * director again.
 */
#include "Kernel/SI_ScreenInfo.h"

#include "Engine/Director/Director.h"
#include "Kernel/MessageCast.h"

namespace qv {

SI_ScreenInfo::SI_ScreenInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID)
{
    const gfx::Size window = gfx::Director::getInstance()->getWinSize();
    windowWidth = static_cast<int>(window.width);
    windowHeight = static_cast<int>(window.height);
}

void SI_ScreenInfo::fromClone(SubjectInfo* other)
{
    if (auto* screen = messageAs<SI_ScreenInfo>(other)) {
        xOffset = screen->xOffset;
        yOffset = screen->yOffset;
        windowWidth = screen->windowWidth;
        windowHeight = screen->windowHeight;
        scale = screen->scale;
    }
}

} // namespace qv
