#pragma once

#include "Platform/Tz_Shared.h"

#include <optional>
#include <string>

namespace qv {

class Tz_StoreDelegate;
class Tz_StoreHost;

// The store bridge: starts payments with the host and hands each outcome to the delegate (the
// coin shop) on the main thread.
//
// One payment at a time: `sendPayment` refuses while one is pending. The host's answer names
// the aid and pid it settles; an answer that matches no pending payment (a repeat, a stray) is
// ignored, so each payment gives exactly one `resultOk` or `resultFailed`. An answer that finds
// no delegate waits in the bridge, the payment still pending, until a delegate is set; so a paid
// purchase is never dropped because its shop closed meanwhile. Besides the delegate (the open
// coin shop) a resident delegate may be set: it gets the results while no other delegate is set,
// so a purchase settles even with no shop open.
class Tz_Store : public Tz_Shared<Tz_Store> {
public:
    static constexpr int kPaymentType = 1;
    static constexpr int kResultOk = 0;
    static constexpr int kResultFailed = 1;

    ~Tz_Store();

    // The host's half (borrowed; installed by the host at start, null to uninstall).
    void setHost(Tz_StoreHost* storeHost) { host = storeHost; }
    Tz_StoreHost* getHost() const { return host; }

    // The receiver of results (borrowed). A waiting result reaches a new delegate on the next frame.
    void setDelegate(Tz_StoreDelegate* storeDelegate);
    // `storeDelegate` leaves: if it is the delegate, there is none afterwards (call it from the
    // delegate's destructor).
    void resignDelegate(Tz_StoreDelegate* storeDelegate);
    Tz_StoreDelegate* getDelegate() const { return delegate; }
    // The receiver of results while no delegate is set (borrowed; null for none). It leaves with
    // `resignDelegate` as well.
    void setResidentDelegate(Tz_StoreDelegate* storeDelegate);
    Tz_StoreDelegate* getResidentDelegate() const { return resident; }

    // Opens the store session with the host.
    void connect();
    // Starts a payment; false (and nothing sent) when aid or pid is empty, a payment is pending,
    // or no host is installed.
    bool sendPayment(const std::string& aid, const std::string& pid, const std::string& c, const std::string& d);
    bool isPaymentPending() const { return pending.has_value(); }
    // Takes up again the payment of (aid, pid) that an earlier run started and never saw settled,
    // without asking the host to charge anything: the host reports it again once the session opens
    // (`connect`), and that answer is then delivered like any other. A payment started in this run
    // replaces it. False when aid or pid is empty or a payment of this run is pending.
    bool resumePayment(const std::string& aid, const std::string& pid);
    // Tells the host the purchase `transactionID` has been credited and saved, so it is not
    // reported again.
    void finishTransaction(const std::string& transactionID);

    // Host entry points, callable from any thread: the outcome reaches the bridge on the main
    // thread at the start of the next frame. `transactionID` names the store's record of the
    // purchase; `reason` says why it failed.
    static void paymentOk(const std::string& aid, const std::string& pid, const std::string& transactionID);
    static void paymentFailed(const std::string& aid, const std::string& pid, const std::string& reason);
    // The player cancelled: a failure with the reason kCancelled.
    static void paymentCancelled(const std::string& aid, const std::string& pid);
    static constexpr const char* kCancelled = "cancelled";

    // The outcome of the payment of (aid, pid) on the main thread: `result` is kResultOk or
    // kResultFailed. Ignored unless it answers the pending payment.
    void resultPayment(int result, const std::string& aid, const std::string& pid, const std::string& text);

private:
    friend class Tz_Shared<Tz_Store>;
    Tz_Store() = default;

    struct Payment {
        std::string aid;
        std::string pid;
        std::string c;
        bool resumed = false;   // taken up from an earlier run
    };
    struct Answer {
        int result;
        std::string text;
    };

    // Hands the waiting answer to the delegate, if both exist; the payment is settled then.
    void deliverAnswer();

    Tz_StoreHost* host = nullptr;
    Tz_StoreDelegate* delegate = nullptr;
    Tz_StoreDelegate* resident = nullptr;
    std::optional<Payment> pending;
    std::optional<Answer> answer;   // the pending payment's answer, waiting for a delegate
};

} // namespace qv
