#pragma once

#include "Kernel/RegistryExcute.h"
#include "Kernel/VectorWrap.h"

namespace qv {

// A chain of callbacks for one entry: each time the entry's callback runs, the next functor of the
// chain runs once and is deleted, so an entry that becomes due several times walks the chain.
class RegistryExcuteContain : public RegistryExcute, public VectorWrap<RegistryExcute> {
public:
    void registryExcute(Registry* entry) override;
    void registryExcute() override;
    // Hands `second` to every functor of the chain.
    void setSecondArgument(void* second) override;
};

} // namespace qv
