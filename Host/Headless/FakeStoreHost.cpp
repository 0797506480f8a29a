/*
 * Logs each payment, then settles it through Tz_Store with the next queued answer or leaves it
 * open for the test. Connection requests are only counted.
 */
#include "Host/Headless/FakeStoreHost.h"

#include "Host/Headless/OtherThread.h"

#include "Platform/Tz_Store.h"

namespace qv {

void FakeStoreHost::requestConnection()
{
    connectionLog.record(true);
}

void FakeStoreHost::requestPayment(int type, const std::string& aid, const std::string& pid, const std::string& c,
                                   const std::string& d)
{
    const Payment payment{type, aid, pid, c, d};
    // Logged before the answer, so payments() already includes it when the game reacts.
    paymentLog.record(payment);
    if (std::optional<Answer> next = answers.take()) {
        answer(payment, *next);
    }
}

void FakeStoreHost::answer(const Payment& payment, const Answer& answer)
{
    // Both values are copied, because `payment` may be a local of requestPayment().
    runHere(answer.fromOtherThread, [payment, answer] {
        switch (answer.outcome) {
        case Outcome::Bought:
            Tz_Store::paymentOk(payment.aid, payment.pid, answer.text);
            break;
        case Outcome::Failed:
            Tz_Store::paymentFailed(payment.aid, payment.pid, answer.text);
            break;
        case Outcome::Cancelled:
            Tz_Store::paymentCancelled(payment.aid, payment.pid);
            break;
        }
    });
}

} // namespace qv
