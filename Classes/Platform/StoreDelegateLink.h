#pragma once

#include "Kernel/RegistryTargetGuard.h"

#include <string>

namespace qv {

class Register;
class Tz_StoreDelegate;

// A caller's store delegate as a screen that may outlive it holds it (the coin shop, opened by
// the match control or the cheat blocks to buy what they need): the delegate is reached only
// while it is still registered. Its registry id and address, recorded when the link is made,
// are compared; the delegate itself is never touched to find out. So a purchase that completes
// after its caller has gone is still credited by the shop, and the result reaches no one.
// Main thread only, like the store results it forwards.
class StoreDelegateLink {
public:
    StoreDelegateLink() = default;
    // `delegate` is also the registry entry `entry` (a command process or a screen); both
    // alive now.
    StoreDelegateLink(Tz_StoreDelegate* delegate, const Register* entry);

    template <typename T>
    static StoreDelegateLink of(T* delegate)
    {
        return StoreDelegateLink(delegate, delegate);
    }

    // Hands the result to the delegate if it is still registered; whether it was handed.
    bool resultOk(const std::string& aid, const std::string& pid, const std::string& c, const std::string& text) const;
    bool resultFailed(const std::string& aid, const std::string& pid, const std::string& c,
                      const std::string& text) const;

    bool isSet() const { return delegate != nullptr; }
    // Forgets the delegate (a result has been handed on).
    void reset() { *this = StoreDelegateLink(); }

private:
    template <typename Call>
    bool deliver(Call call) const;

    Tz_StoreDelegate* delegate = nullptr;   // compared through the guard before each call
    RegistryTargetGuard guard;
};

} // namespace qv
