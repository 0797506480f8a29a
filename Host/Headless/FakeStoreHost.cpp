/*
 * Logs each request before acting on it, then reports results through Tz_Store's static entry
 * points. Purchases bought through the instance wait in `open`, told apart by transaction id,
 * until finishTransaction drops them. The mutex guards that list alone and is released before a
 * hook or a Tz_Store call runs, so either may call back into this store.
 */
#include "Host/Headless/FakeStoreHost.h"

#include "Host/Headless/OtherThread.h"

#include "Platform/Tz_Store.h"

#include <algorithm>

namespace qv {

void FakeStoreHost::requestConnection()
{
    connectionLog.record(true);
    // Walks a copy, so a purchase finished during paymentOk neither deadlocks nor invalidates the
    // loop.
    for (const Unfinished& purchase : unfinished()) {
        Tz_Store::paymentOk(purchase.payment.aid, purchase.payment.pid, purchase.transactionID);
    }
}

void FakeStoreHost::requestPayment(int type, const std::string& aid, const std::string& pid, const std::string& c,
                                   const std::string& d)
{
    const Payment payment{type, aid, pid, c, d};
    paymentLog.record(payment);
    if (onPayment) {
        onPayment();
    }
    if (std::optional<Answer> next = answers.take()) {
        answerPayment(payment, *next);
    }
}

void FakeStoreHost::finishTransaction(const std::string& transactionID)
{
    // Runs before the erase: if the hook throws, the purchase stays open and is reported at the
    // next connection.
    if (onFinish) {
        onFinish();
    }
    finishLog.record(transactionID);
    std::lock_guard<std::mutex> guard(mutex);
    open.erase(std::remove_if(open.begin(), open.end(),
                              [&](const Unfinished& purchase) { return purchase.transactionID == transactionID; }),
               open.end());
}

void FakeStoreHost::answerPayment(const Payment& payment, const Answer& answer)
{
    // Listed before it is reported, so a finish made in response finds it to remove.
    if (answer.outcome == Outcome::Bought) {
        addUnfinished(Unfinished{payment, answer.text});
    }
    FakeStoreHost::answer(payment, answer);
}

void FakeStoreHost::answer(const Payment& payment, const Answer& answer)
{
    // Captures copies, so the task does not depend on the caller's references if it runs
    // elsewhere.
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

void FakeStoreHost::addUnfinished(Unfinished purchase)
{
    std::lock_guard<std::mutex> guard(mutex);
    // A repeated id keeps the first entry: answering "t1" twice reports it twice but lists it
    // once.
    const bool known = std::any_of(open.begin(), open.end(), [&](const Unfinished& other) {
        return other.transactionID == purchase.transactionID;
    });
    if (!known) {
        open.push_back(std::move(purchase));
    }
}

std::vector<FakeStoreHost::Unfinished> FakeStoreHost::unfinished() const
{
    std::lock_guard<std::mutex> guard(mutex);
    return open;
}

} // namespace qv
