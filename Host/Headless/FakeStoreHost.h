#pragma once

#include "Host/Headless/AnswerQueue.h"
#include "Host/Headless/RequestLog.h"

#include "Platform/Tz_StoreHost.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace qv {

// A scriptable store for tests and headless runs: it records every request, and answers a
// payment with the next queued answer as soon as it arrives (on this thread or on another), or
// leaves it for the test to answer with `answer`. Answers go through the bridge's entry points,
// exactly as a real store's would. Like a real store it keeps every purchase it reported bought
// until the game finishes it, and reports those again whenever the session opens; a test can
// hand it purchases an earlier run left unfinished.
class FakeStoreHost : public Tz_StoreHost {
public:
    struct Payment {
        int type;
        std::string aid;
        std::string pid;
        std::string c;
        std::string d;
    };
    enum class Outcome { Bought, Failed, Cancelled };
    struct Answer {
        Outcome outcome = Outcome::Bought;
        std::string text;             // the transaction id, or the reason of a failure
        bool fromOtherThread = false; // answer from a thread of its own
    };

    // A bought purchase the game has not finished yet.
    struct Unfinished {
        Payment payment;
        std::string transactionID;
    };

    void requestConnection() override;
    void requestPayment(int type, const std::string& aid, const std::string& pid, const std::string& c,
                        const std::string& d) override;
    void finishTransaction(const std::string& transactionID) override;

    void queueAnswer(Answer answer) { answers.queue(std::move(answer)); }
    // Reports `answer` for `payment` (any payment: a test may also answer one twice, or one that
    // was never asked for).
    static void answer(const Payment& payment, const Answer& answer);
    // The same as this store: a purchase reported bought stays unfinished until the game
    // finishes it.
    void answerPayment(const Payment& payment, const Answer& answer);
    // A purchase an earlier run of the game left unfinished, reported when the session opens.
    void addUnfinished(Unfinished purchase);
    // Runs when a payment is asked for, before it is answered, and when a purchase is finished,
    // before the store forgets it: a test stops the game there, as a crash would.
    void setOnPayment(std::function<void()> hook) { onPayment = std::move(hook); }
    void setOnFinish(std::function<void()> hook) { onFinish = std::move(hook); }

    std::vector<Payment> payments() const { return paymentLog.all(); }
    std::vector<std::string> finishes() const { return finishLog.all(); }
    std::vector<Unfinished> unfinished() const;
    int connections() const { return static_cast<int>(connectionLog.count()); }

private:
    AnswerQueue<Answer> answers;
    RequestLog<Payment> paymentLog;
    RequestLog<bool> connectionLog;
    RequestLog<std::string> finishLog;
    std::function<void()> onPayment;   // main thread
    std::function<void()> onFinish;    // main thread
    mutable std::mutex mutex;
    std::vector<Unfinished> open;      // guarded by mutex
};

} // namespace qv
