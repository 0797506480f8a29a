#pragma once

#include "Kernel/RegisterPerform.h"

#include <memory_resource>
#include <unordered_map>

namespace qv {

class Register;

// The registry's record of one register: the owner and the performers registered under it, by
// their ids. While the owner lives, the owner and its performers belong to their creators; the
// record ends them only when the registry itself is torn down with them still inside (an owner
// that is an engine object is left to its references). The
// performers are hashed, not ordered: a pool's register may own thousands of messages at once.
class RegistryInfo {
public:
    // `memory` serves the performer map; the store's register lock guards both.
    RegistryInfo(Register* owner, std::pmr::memory_resource* memory) : owner(owner), performs(memory) {}
    ~RegistryInfo();
    RegistryInfo(const RegistryInfo&) = delete;
    RegistryInfo& operator=(const RegistryInfo&) = delete;

    Register* owner;                                          // null once popped
    std::pmr::unordered_map<int, RegisterPerform*> performs;
};

} // namespace qv
