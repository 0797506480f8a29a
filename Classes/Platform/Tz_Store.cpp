/*
 * Carries one payment at a time from request to outcome, using two optionals: `pending` holds the
 * payment, and `answer` its outcome until a receiver takes it. `sendPayment` or `resumePayment`
 * fills `pending`; the static entry points queue `resultPayment` on the main thread, which fills
 * `answer` and tries `deliverAnswer`. Setting or resigning a delegate queues another try while an
 * answer waits. An answer exists only alongside a pending payment, which is why `deliverAnswer`
 * may read `pending` once it has seen an answer.
 */
#include "Platform/Tz_Store.h"

#include "Platform/Tz_StoreDelegate.h"
#include "Platform/Tz_StoreHost.h"

namespace qv {

Tz_Store::~Tz_Store() = default;

void Tz_Store::setDelegate(Tz_StoreDelegate* storeDelegate)
{
    delegate = storeDelegate;
    if (delegate != nullptr && answer) {
        // Not from inside the call: a screen sets itself as delegate while it is being built.
        onMainThread([](Tz_Store& store) { store.deliverAnswer(); });
    }
}

void Tz_Store::setResidentDelegate(Tz_StoreDelegate* storeDelegate)
{
    resident = storeDelegate;
    if (resident != nullptr && answer) {
        onMainThread([](Tz_Store& store) { store.deliverAnswer(); });
    }
}

void Tz_Store::resignDelegate(Tz_StoreDelegate* storeDelegate)
{
    if (delegate == storeDelegate) {
        delegate = nullptr;
        // The resident is the receiver from here on, so a waiting answer gets another try. If the
        // same object is also the resident, the next step clears it and the queued call finds no
        // receiver.
        if (resident != nullptr && answer) {
            onMainThread([](Tz_Store& store) { store.deliverAnswer(); });
        }
    }
    if (resident == storeDelegate) {
        resident = nullptr;
    }
}

void Tz_Store::connect()
{
    if (host != nullptr) {
        host->requestConnection();
    }
}

bool Tz_Store::sendPayment(const std::string& aid, const std::string& pid, const std::string& c, const std::string& d)
{
    // A resumed payment does not block a new one: it is overwritten, and a late answer to it is
    // ignored unless its aid and pid equal the new payment's.
    if (aid.empty() || pid.empty() || (pending && !pending->resumed) || host == nullptr) {
        return false;
    }
    pending = Payment{aid, pid, c, false};
    answer.reset();
    host->requestPayment(kPaymentType, aid, pid, c, d);
    return true;
}

bool Tz_Store::resumePayment(const std::string& aid, const std::string& pid)
{
    if (aid.empty() || pid.empty() || (pending && !pending->resumed)) {
        return false;
    }
    pending = Payment{aid, pid, std::string(), true};
    answer.reset();
    return true;
}

void Tz_Store::finishTransaction(const std::string& transactionID)
{
    if (host != nullptr && !transactionID.empty()) {
        host->finishTransaction(transactionID);
    }
}

void Tz_Store::paymentOk(const std::string& aid, const std::string& pid, const std::string& transactionID)
{
    // Captured by value, because the caller's strings may be gone by the time the queued call
    // runs.
    onMainThread([=](Tz_Store& store) { store.resultPayment(kResultOk, aid, pid, transactionID); });
}

void Tz_Store::paymentFailed(const std::string& aid, const std::string& pid, const std::string& reason)
{
    onMainThread([=](Tz_Store& store) { store.resultPayment(kResultFailed, aid, pid, reason); });
}

void Tz_Store::paymentCancelled(const std::string& aid, const std::string& pid)
{
    paymentFailed(aid, pid, kCancelled);
}

void Tz_Store::resultPayment(int result, const std::string& aid, const std::string& pid, const std::string& text)
{
    if (!pending || answer || pending->aid != aid || pending->pid != pid) {
        return;
    }
    answer = Answer{result, text};
    deliverAnswer();
}

void Tz_Store::deliverAnswer()
{
    Tz_StoreDelegate* receiver = delegate != nullptr ? delegate : resident;
    // Several deliveries may be queued for one answer; the first clears it and the others return
    // here.
    if (!answer || receiver == nullptr) {
        return;
    }
    const Payment payment = *pending;
    const Answer settled = *answer;
    pending.reset();
    answer.reset();
    // Settled before the call: the delegate may start the next payment from inside it.
    if (settled.result == kResultOk) {
        receiver->resultOk(payment.aid, payment.pid, payment.c, settled.text);
    } else {
        receiver->resultFailed(payment.aid, payment.pid, payment.c, settled.text);
    }
}

} // namespace qv
