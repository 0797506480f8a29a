/*
 * Flies a projectile in a straight line: start() fixes the start point and a unit flight vector,
 * launchProjectile() places the projectile there, and moveProjectile() advances it by elapsed
 * time. The flight is computed only on start and on reverse, so a target that moves in between is
 * not followed.
 */
#include "Scene/Stage/Battle/WarlockSkill.h"

#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"

#include <cmath>

namespace qv {

WarlockSkill* WarlockSkill::create(AvataEntity* target, BehaviorOwner* owner, AnimationEntity* projectile,
                                   AnimationEntity* hitEffect, gfx::Point direction)
{
    auto* behavior = new WarlockSkill(target, owner, projectile, hitEffect, direction, kTypeMagic);
    behavior->autorelease();
    return behavior;
}

void WarlockSkill::start()
{
    MagicBehavior::start();
    if (retired) {
        return;
    }
    const gfx::Point from = actor->getPosition();
    startPoint = gfx::Point(from.x, from.y + kRise);
    aimFrom(startPoint);
    if (projectile != nullptr) {
        projectile->setPosition(startPoint);
    }
}

void WarlockSkill::reverse(AvataEntity* newTarget, BehaviorOwner* newOwner)
{
    MagicBehavior::reverse(newTarget, newOwner);
    if (projectile != nullptr) {
        // Aims from the projectile's current position, not startPoint, so the turn causes no jump.
        aimFrom(projectile->getPosition());
    }
}

void WarlockSkill::aimFrom(gfx::Point from)
{
    const gfx::Point aim = target->getPosition();
    const float dx = aim.x - from.x;
    // From (100, 150) at a target standing at (400, 0), dx is 300 and dy is -100, giving a flight
    // of about (0.95, -0.32).
    const float dy = aim.y + kAimRise - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A target standing on the start point is reached at once; no direction to normalise.
    flight = length > 0 ? gfx::Point(dx / length, dy / length) : gfx::Point(direction.x, 0);
    if (projectile != nullptr) {
        projectile->setFlipX(direction.x < 0);
        // Only the sign depends on the direction; the angle is not derived from `flight`.
        projectile->setRotation(direction.x < 0 ? kTilt : -kTilt);
    }
}

void WarlockSkill::launchProjectile()
{
    if (projectile == nullptr) {
        return;
    }
    projectile->frameInit();
    projectile->setPosition(startPoint);
    addToActorParent(projectile);
}

void WarlockSkill::moveProjectile(float dt)
{
    gfx::Point at = projectile->getPosition();
    // `flight` has unit length, so kSpeed is the speed along the path whatever its slope.
    at.x += dt * kSpeed * flight.x;
    at.y += dt * kSpeed * flight.y;
    projectile->setPosition(at);
}

} // namespace qv
