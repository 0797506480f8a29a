#include "Kernel/RegistryInfo.h"

#include "Kernel/Register.h"

namespace qv {

RegistryInfo::~RegistryInfo()
{
    // Each is taken out before it is ended, because ending it comes back to the store.
    while (!performs.empty()) {
        auto first = performs.begin();
        RegisterPerform* perform = first->second;
        performs.erase(first);
        RegistryDelete{}(perform);
    }
    RegistryDelete{}(owner);
}

} // namespace qv
