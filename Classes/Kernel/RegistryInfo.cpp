#include "Kernel/RegistryInfo.h"

#include "Engine/Base/Ref.h"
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
    // An engine object that is still registered when the registry ends belongs to whoever holds
    // its references (a scene still on its way out, the screens it shows): the registry never
    // took one, and the object ends when they let go. Anything else ends here.
    if (dynamic_cast<gfx::Ref*>(owner) == nullptr) {
        RegistryDelete{}(owner);
    }
}

} // namespace qv
