#pragma once

#include "Kernel/GfxMultiTouchInfo.h"
#include "Kernel/GfxSingleTouchInfo.h"
#include "Kernel/SubjectInfoRegistry.h"

#include <memory>

namespace qv {

// A touch message: one event of the engine's touch road in layout coordinates, a single point
// (phases 15 to 17) or a multi-touch (18 to 20). The most frequent message of the game, recycled
// through the message pool's touch store (TouchInfoRegistryQueue); its points are deleted when
// the message is next reused, or at once when a receiver consumes it.
class SI_TouchInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 1;

    enum Phase : int {
        kPhaseNone = 0,
        kSingleBegan = 15,
        kSingleMoved = 16,
        kSingleEnded = 17,
        kMultiBegan = 18,
        kMultiMoved = 19,
        kMultiEnded = 20,
    };

    struct WorldPoint {
        int x;
        int y;
    };

    explicit SI_TouchInfo(int ownerRegisterID);

    void initSubjectInfo() override;
    // Deletes both point objects and resets the payload.
    void initTouchInfo();
    // A receiver consumed the touch: the points go at once.
    void processMsg() override;
    // Takes phase and points over from another touch message, which is left without points.
    void fromClone(SubjectInfo* other) override;

    // A layout position in the receiver's coordinates: the integer parts of
    // (x - x offset) / scale and (y - y offset) / scale.
    WorldPoint makeWorldPoint(float x, float y) const;

    int phase = kPhaseNone;
    std::unique_ptr<GfxSingleTouchInfo> singleTouch;  // phases 15 to 17
    std::unique_ptr<GfxMultiTouchInfo> multiTouch;    // phases 18 to 20
    // Set by a receiver (a layer) to its own position and scale before it hands the touch on.
    float scale = 1.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
};

} // namespace qv
