#pragma once

#include <string>

namespace qv {

// Receives the outcome of a store payment, on the main thread, once per payment: the product's
// aid and pid and the caller's note `c` as they were sent, and the store's text (for a payment
// made, the store's transaction id; for a failure, its reason). A delegate leaves the bridge
// (`Tz_Store::resignDelegate`) before it is destroyed.
class Tz_StoreDelegate {
public:
    virtual ~Tz_StoreDelegate() = default;

    virtual void resultOk(const std::string& aid, const std::string& pid, const std::string& c,
                          const std::string& text) = 0;
    virtual void resultFailed(const std::string& aid, const std::string& pid, const std::string& c,
                              const std::string& text) = 0;
};

} // namespace qv
