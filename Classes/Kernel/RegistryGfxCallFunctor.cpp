/*
 * Calls a member of an engine object, whose life is ensured in one of two ways: a registry entry
 * is checked by the guard, another target is held by reference.
 */
#include "Kernel/RegistryGfxCallFunctor.h"

#include "Kernel/Registry.h"

namespace qv {

RegistryGfxCallFunctor::RegistryGfxCallFunctor(gfx::Ref* target, void* first, void* second,
                                               GfxCallFunction member, MemberCaller caller)
    : first(first), second(second), target(target), member(member), caller(caller),
      guard(dynamic_cast<const Registry*>(target))
{
    // Entries are not retained: a reference held here would keep them from ending when the
    // registry releases them.
    if (!guard.isEntry()) {
        retained.reset(target);
    }
}

void RegistryGfxCallFunctor::registryExcute(Registry* entry)
{
    if (target != nullptr && member != nullptr) {
        guard.callIfAlive(entry, [this] { caller(target, member, first, second); });
    }
}

void RegistryGfxCallFunctor::registryExcute()
{
    if (target != nullptr && member != nullptr) {
        caller(target, member, first, second);
    }
}

} // namespace qv
