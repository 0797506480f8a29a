#pragma once

#include "Engine/Base/Ref.h"

namespace qv {

// How the kernel's owning containers end an item that may be an engine object: an engine object
// (reference counted) drops the container's reference, so whatever else still holds it (a running
// action) keeps it alive; anything else is deleted.
template <typename T>
struct ReleaseOrDelete {
    void operator()(T* item) const
    {
        if (auto* object = dynamic_cast<gfx::Ref*>(item)) {
            object->dropReference();
        } else {
            delete item;
        }
    }
};

} // namespace qv
