#pragma once

#include "Engine/Base/Geometry.h"

#include <string>

namespace qv {

class AvataDataInfoCopy;
class AvataEntity;
class RegistryExcute;

// What a behavior asks of the character that acts: whether its action lands, its avatar, side and
// data, and its body animation. The character control of each side is one; a behavior borrows it
// for its whole life (the control outlives every behavior it makes).
class BehaviorOwner {
public:
    virtual ~BehaviorOwner() = default;

    // The owner's current action takes effect (settled before the behavior was made).
    virtual bool isLands() const = 0;
    virtual AvataEntity* getMyAvata() const = 0;
    // (1, 0) on the left (player) side, (-1, 0) on the right.
    virtual gfx::Point getDirection() const = 0;
    // 1 attack, 2 magic, 3 defence, 4 skill: the block the owner plays this turn.
    virtual int getMyBlockType() const = 0;
    // The opponent's action code this turn (its block type, a skill replaced by its action type).
    virtual int getOtherActionCode() const = 0;
    virtual const AvataDataInfoCopy& getMyData() const = 0;
    // Starts `name` on the owner's avatar with `callback` (owned, may be null) as its frame
    // callback, when the avatar is idle; otherwise the callback is deleted.
    virtual void setAnimation(const std::string& name, RegistryExcute* callback) = 0;
    // Forgets the current body animation's name, so the next request is accepted.
    virtual void clearCurrentAnimationName() = 0;
    // Reports `demage` on `hit` (acted on by `by`, may be null) to the match control.
    virtual void sendDemage(AvataEntity* hit, AvataEntity* by, float demage, int actionCode,
                            int blockType) const = 0;
};

} // namespace qv
