#include "Scene/Stage/Board/SlotProcess.h"

#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_SlotControl.h"

#include <algorithm>

namespace qv {

namespace {

constexpr float kMaxSpeed = 8.0f;       // points per frame
constexpr float kAcceleration = 96.0f;  // points, over the move time squared
constexpr float kPushShare = 0.5f;      // of the upper block's speed given to the lower one
constexpr float kPushBrake = 0.7f;      // what the upper block keeps of its speed
constexpr float kLandingOvershoot = 0.25f;

} // namespace

bool SlotProcess::update(float dt, SlotProcess* above, float visibleBelow)
{
    const gfx::Point target = slot->getSlotEntityPosition();
    gfx::Point at = block->getPosition();
    if (at.y < target.y) {
        block->setPosition(target);
        return true;
    }
    if (above != nullptr && above->block != nullptr &&
        block->getBoundingBox().intersectsRect(above->block->getBoundingBox())) {
        speed += above->speed * kPushShare;
        above->speed *= kPushBrake;
    }
    // Without a move time the fall starts at full speed rather than dividing by zero.
    speed = moveTime > 0.0f ? std::min(kMaxSpeed, speed + kAcceleration / moveTime * dt * dt) : kMaxSpeed;
    at.y -= speed;
    if (at.y <= target.y) {
        at.y -= speed * kLandingOvershoot;
    }
    block->setVisible(at.y <= visibleBelow);
    block->setPosition(at);
    return false;
}

void SlotProcess::reset()
{
    slot = nullptr;
    block = nullptr;
    speed = 0.0f;
    active = false;
}

} // namespace qv
