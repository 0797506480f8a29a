#pragma once

#include "Engine/Base/Ref.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/RegistryGfxCallFunctor.h"

#include <type_traits>

namespace qv {

// The callback of a request to its requester's receiver: `(requester->*reciver)(requester,
// message)`, with the message as the second argument (RegistryExcute::resetCallFuctor sets it).
// An engine object (a screen, an entity, a process on the engine's base) is called back on the
// main thread through RegistryGfxCallFunctor, any other receiver through RegistryCallFunctor;
// either way the call is skipped once the requester has gone.
template <typename T>
RegistryExcute* makeReciverFunctor(T* requester, void (T::*reciver)(void*, void*))
{
    if constexpr (std::is_base_of_v<gfx::Ref, T>) {
        return RegistryGfxCallFunctor::createFunctor(requester, requester, nullptr, reciver);
    } else {
        return RegistryCallFunctor::createFunctor(requester, requester, nullptr, reciver);
    }
}

} // namespace qv
