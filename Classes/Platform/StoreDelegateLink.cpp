/*
 * Forwards both store results through one shared path that checks the link is set, lets the guard
 * confirm the registry entry is still alive, and only then calls the delegate.
 */
#include "Platform/StoreDelegateLink.h"

#include "Kernel/Register.h"
#include "Platform/Tz_StoreDelegate.h"

namespace qv {

// A null entry also drops the delegate, since its lifetime could not be checked; `isSet()` is then
// false.
StoreDelegateLink::StoreDelegateLink(Tz_StoreDelegate* delegate, const Register* entry)
    : delegate(entry != nullptr ? delegate : nullptr), guard(entry)
{
}

template <typename Call>
bool StoreDelegateLink::deliver(Call call) const
{
    if (delegate == nullptr) {
        return false;
    }
    // Turns true only inside the guarded call, so a skipped call reports false.
    bool handed = false;
    guard.callIfAlive(nullptr, [&] {
        call(*delegate);
        handed = true;
    });
    return handed;
}

bool StoreDelegateLink::resultOk(const std::string& aid, const std::string& pid, const std::string& c,
                                 const std::string& text) const
{
    return deliver([&](Tz_StoreDelegate& target) { target.resultOk(aid, pid, c, text); });
}

bool StoreDelegateLink::resultFailed(const std::string& aid, const std::string& pid, const std::string& c,
                                     const std::string& text) const
{
    return deliver([&](Tz_StoreDelegate& target) { target.resultFailed(aid, pid, c, text); });
}

} // namespace qv
