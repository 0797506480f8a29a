/*
 * Binds a callback to its entry: the argument first, then ownership.
 */
#include "Kernel/RegistryExcute.h"

#include "Kernel/Registry.h"

namespace qv {

void RegistryExcute::resetCallFuctor(RegistryExcute* functor, Registry* entry)
{
    functor->setSecondArgument(dynamic_cast<void*>(entry));
    entry->setFunctor(functor);
}

} // namespace qv
