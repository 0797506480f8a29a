#include "Platform/StoreDelegateLink.h"

#include <algorithm>

#include "Kernel/Register.h"
#include "Platform/Tz_StoreDelegate.h"

namespace qv {

std::optional<int> parseStoreCount(const std::string& text)
{
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(text);
}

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
