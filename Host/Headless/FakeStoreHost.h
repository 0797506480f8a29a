#pragma once

#include "Host/Headless/AnswerQueue.h"
#include "Host/Headless/RequestLog.h"

#include "Platform/Tz_StoreHost.h"

#include <string>

namespace qv {

// A scriptable store for tests and headless runs: it records every request, and answers a
// payment with the next queued answer as soon as it arrives (on this thread or on another), or
// leaves it for the test to answer with `answer`. Answers go through the bridge's entry points,
// exactly as a real store's would.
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

    void requestConnection() override;
    void requestPayment(int type, const std::string& aid, const std::string& pid, const std::string& c,
                        const std::string& d) override;

    void queueAnswer(Answer answer) { answers.queue(std::move(answer)); }
    // Reports `answer` for `payment` (any payment: a test may also answer one twice, or one that
    // was never asked for).
    static void answer(const Payment& payment, const Answer& answer);

    std::vector<Payment> payments() const { return paymentLog.all(); }
    int connections() const { return static_cast<int>(connectionLog.count()); }

private:
    AnswerQueue<Answer> answers;
    RequestLog<Payment> paymentLog;
    RequestLog<bool> connectionLog;
};

} // namespace qv
