#pragma once

#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/RegistryExcute.h"
#include "Kernel/RegistryTargetGuard.h"

#include <type_traits>

namespace qv {

// A callback to a member function of a game object (a RegistryCallFunctoion), or to a plain
// function, with two untyped arguments. When the target is a registry entry, the guarded call
// skips it silently once the target has been destroyed or unregistered; the check uses what was
// recorded when the functor was made and never touches the target. The plain function is always
// called: it has no target to outlive.
class RegistryCallFunctor : public RegistryExcute {
public:
    using CallFunction = void (RegistryCallFunctoion::*)(void* first, void* second);
    using PlainFunction = void (*)(void* first, void* second);

    // A functor that calls `(target->*member)(first, second)`.
    template <typename T>
    static RegistryCallFunctor* createFunctor(T* target, void* first, void* second,
                                              void (T::*member)(void*, void*))
    {
        static_assert(std::is_base_of_v<RegistryCallFunctoion, T>, "the target receives callbacks");
        return new RegistryCallFunctor(target, first, second, reinterpret_cast<CallFunction>(member),
                                       &callMember<T>, nullptr);
    }
    // A functor that calls `function(first, second)`.
    static RegistryCallFunctor* createFunctor(void* first, void* second, PlainFunction function);

    void registryExcute(Registry* entry) override;
    void registryExcute() override;
    void setSecondArgument(void* argument) override { second = argument; }

private:
    // Calls the member on the target as the target's own class, which `member` was made for.
    using MemberCaller = void (*)(RegistryCallFunctoion* target, CallFunction member, void* first, void* second);

    template <typename T>
    static void callMember(RegistryCallFunctoion* target, CallFunction member, void* first, void* second)
    {
        (static_cast<T*>(target)->*reinterpret_cast<void (T::*)(void*, void*)>(member))(first, second);
    }

    RegistryCallFunctor(RegistryCallFunctoion* target, void* first, void* second, CallFunction member,
                        MemberCaller caller, PlainFunction function);
    void callTarget();

    void* first;
    void* second;
    RegistryCallFunctoion* target;
    CallFunction member;  // the target class's member, kept in this type only to be stored
    MemberCaller caller;
    PlainFunction function;
    RegistryTargetGuard guard;
};

} // namespace qv
