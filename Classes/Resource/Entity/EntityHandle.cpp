/*
 * Swaps and hands out one counted entity reference.
 */
#include "Resource/Entity/EntityHandle.h"

#include "Resource/Entity/Entity.h"

namespace qv {

void EntityHandle::set(Entity* entity)
{
    if (entity == held) {
        return;
    }
    // Retain first and release last: letting the previous entity go may run its destructor, and by
    // then the handle already names the new one.
    if (entity != nullptr) {
        static_cast<gfx::Ref*>(entity)->retain();
    }
    Entity* previous = held;
    held = entity;
    if (previous != nullptr) {
        static_cast<gfx::Ref*>(previous)->release();
    }
}

Entity* EntityHandle::take()
{
    Entity* entity = held;
    if (entity != nullptr) {
        held = nullptr;
        // No release here: the handle's reference itself passes to the autorelease pool.
        static_cast<gfx::Ref*>(entity)->autorelease();
    }
    return entity;
}

} // namespace qv
