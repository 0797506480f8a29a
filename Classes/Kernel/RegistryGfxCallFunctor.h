#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Kernel/RegistryExcute.h"
#include "Kernel/RegistryTargetGuard.h"

#include <type_traits>

namespace qv {

// A callback to a member function of an engine object (screens, entities, processes built on the
// engine's reference-counted base). A target that is also a registry entry is checked by its
// recorded id, like RegistryCallFunctor; any other target is retained by the functor from its
// creation until it is deleted, so the call always finds it alive. Engine objects live on the main
// thread: such a callback runs there, and its functor is made and deleted there.
class RegistryGfxCallFunctor : public RegistryExcute {
public:
    using GfxCallFunction = void (gfx::Ref::*)(void* first, void* second);

    // A functor that calls `(target->*member)(first, second)`.
    template <typename T>
    static RegistryGfxCallFunctor* createFunctor(T* target, void* first, void* second,
                                                 void (T::*member)(void*, void*))
    {
        static_assert(std::is_base_of_v<gfx::Ref, T>, "the target is an engine object");
        return new RegistryGfxCallFunctor(target, first, second, reinterpret_cast<GfxCallFunction>(member),
                                          &callMember<T>);
    }

    void registryExcute(Registry* entry) override;
    void registryExcute() override;
    void setSecondArgument(void* argument) override { second = argument; }

private:
    // Calls the member on the target as the target's own class, which `member` was made for.
    using MemberCaller = void (*)(gfx::Ref* target, GfxCallFunction member, void* first, void* second);

    template <typename T>
    static void callMember(gfx::Ref* target, GfxCallFunction member, void* first, void* second)
    {
        (static_cast<T*>(target)->*reinterpret_cast<void (T::*)(void*, void*)>(member))(first, second);
    }

    RegistryGfxCallFunctor(gfx::Ref* target, void* first, void* second, GfxCallFunction member,
                           MemberCaller caller);

    void* first;
    void* second;
    gfx::Ref* target;
    GfxCallFunction member;  // the target class's member, kept in this type only to be stored
    MemberCaller caller;
    RegistryTargetGuard guard;
    gfx::RefPtr<gfx::Ref> retained;  // holds a target that is not a registry entry
};

} // namespace qv
