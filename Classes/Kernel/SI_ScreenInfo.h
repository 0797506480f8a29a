#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// Where a scrolling screen layer shows its world: the offsets of the view in points and its
// scale, with the window size in points taken when the message is made. Sent by the screen layer
// to the layers that follow it; the touch observer keeps the offsets.
class SI_ScreenInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 11;

    explicit SI_ScreenInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int xOffset = 0;
    int yOffset = 0;
    int windowWidth;    // the director's window size in points, truncated
    int windowHeight;
    float scale = 1.0f;
};

} // namespace qv
