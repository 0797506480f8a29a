#pragma once

#include "Engine/Base/Ref.h"

namespace qv {

// How a container ends an entity it owns (a layer's list, an animation's frames, an avatar's
// animations): the entity's own `release()`, which stops it and drops the owner's reference.
template <typename T>
struct ReleaseEntity {
    void operator()(T* entity) const { entity->release(); }
};

// How a holder that only keeps an entity alive lets it go (messages, loader results): one plain
// engine reference dropped, nothing stopped.
template <typename T>
struct DropEntityReference {
    void operator()(T* entity) const { static_cast<gfx::Ref*>(entity)->release(); }
};

} // namespace qv
