/*
 * Takes the next functor out of the chain before calling it, so running the chain again from
 * inside that call reaches the following one; an empty chain does nothing.
 */
#include "Kernel/RegistryExcuteContain.h"

#include <memory>

namespace qv {

void RegistryExcuteContain::registryExcute(Registry* entry)
{
    if (std::unique_ptr<RegistryExcute> next{pop()}) {
        next->registryExcute(entry);
    }
}

void RegistryExcuteContain::registryExcute()
{
    if (std::unique_ptr<RegistryExcute> next{pop()}) {
        next->registryExcute();
    }
}

void RegistryExcuteContain::setSecondArgument(void* second)
{
    for (RegistryExcute* functor : *this) {
        functor->setSecondArgument(second);
    }
}

} // namespace qv
