#pragma once

#include <string>

namespace qv {

// The host application's half of the store bridge, installed by the host at start. Called on the
// main thread; it answers, later and from any thread, through `Tz_Store::paymentOk` or
// `Tz_Store::paymentFailed` with the aid and pid of the payment it settles.
class Tz_StoreHost {
public:
    virtual ~Tz_StoreHost() = default;

    // The store session opens (the coin shop opens): a host may now report purchases it had not
    // finished before.
    virtual void requestConnection() = 0;
    // Starts a payment of product `pid` of application `aid`; `c` and `d` are the caller's notes.
    virtual void requestPayment(int type, const std::string& aid, const std::string& pid, const std::string& c,
                                const std::string& d) = 0;
    // The game has credited (and saved) the purchase `transactionID`: the store may forget it. A
    // purchase the game has not finished is reported again when the session next opens.
    virtual void finishTransaction(const std::string& transactionID) = 0;
};

} // namespace qv
