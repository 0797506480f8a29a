#pragma once

namespace qv {

class Registry;

// A callback that the registry runs for an entry. By convention it is called with (requester,
// message): the requester set as its first argument when it is made, the entry it is attached to
// as its second (see `resetCallFuctor`).
class RegistryExcute {
public:
    RegistryExcute() = default;
    RegistryExcute(const RegistryExcute&) = delete;
    RegistryExcute& operator=(const RegistryExcute&) = delete;
    virtual ~RegistryExcute() = default;

    // The guarded call the registry makes: skipped when the target has gone.
    virtual void registryExcute(Registry* entry) = 0;
    // The call without the liveness check, for callers that know the target lives.
    virtual void registryExcute() = 0;
    virtual void setSecondArgument(void* second) = 0;

    // Attaches `functor` to `entry` (which takes ownership of it) and makes the entry the second
    // argument: the complete object, so a receiver casts it straight to the entry's own class.
    static void resetCallFuctor(RegistryExcute* functor, Registry* entry);
};

} // namespace qv
