#pragma once

namespace qv {

// Base of every game class that receives registry callbacks on its member functions: a receiver
// has the form `void reciverX(void* requester, void* message)`.
class RegistryCallFunctoion {
public:
    virtual ~RegistryCallFunctoion() = default;
};

} // namespace qv
