/*
 * Calls a plain function or a member function with two stored arguments. The variant given an
 * entry asks the guard first, so a member whose target has gone is skipped; the other calls
 * straight through.
 */
#include "Kernel/RegistryCallFunctor.h"

#include "Kernel/Registry.h"

namespace qv {

// A target that is null or not a registry entry gives the guard a null pointer, and it then checks
// nothing.
RegistryCallFunctor::RegistryCallFunctor(RegistryCallFunctoion* target, void* first, void* second,
                                         CallFunction member, MemberCaller caller, PlainFunction function)
    : first(first), second(second), target(target), member(member), caller(caller), function(function),
      guard(dynamic_cast<const Registry*>(target))
{
}

RegistryCallFunctor* RegistryCallFunctor::createFunctor(void* first, void* second, PlainFunction function)
{
    return new RegistryCallFunctor(nullptr, first, second, nullptr, nullptr, function);
}

void RegistryCallFunctor::registryExcute(Registry* entry)
{
    if (function != nullptr) {
        function(first, second);
    }
    if (target != nullptr && member != nullptr) {
        guard.callIfAlive(entry, [this] { caller(target, member, first, second); });
    }
}

void RegistryCallFunctor::registryExcute()
{
    if (function != nullptr) {
        function(first, second);
    }
    if (target != nullptr && member != nullptr) {
        caller(target, member, first, second);
    }
}

} // namespace qv
