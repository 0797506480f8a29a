#pragma once

#include "Kernel/MapWrap.h"
#include "Kernel/RegisterPerform.h"

namespace qv {

class Register;

// The registry's record of one register: the owner and the performers registered under it, by
// their ids. While the owner lives, the owner and its performers belong to their creators; the
// record ends them only when the registry itself is torn down with them still inside.
class RegistryInfo {
public:
    explicit RegistryInfo(Register* owner) : owner(owner) {}
    ~RegistryInfo();
    RegistryInfo(const RegistryInfo&) = delete;
    RegistryInfo& operator=(const RegistryInfo&) = delete;

    Register* owner;                                          // null once popped
    MapWrap<int, RegisterPerform, RegistryDelete> performs;
};

} // namespace qv
