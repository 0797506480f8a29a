/*
 * Settles store results that reach the resident delegate. Entering registers the process and asks
 * once for a purchase left waiting; the store is connected only if the bridge takes that purchase
 * up again. A successful result is credited through a store step and finished in that step's
 * receiver, while a failed one is settled directly.
 */
#include "Scene/Global/Resource/CP_StorePurchase.h"

#include "Kernel/MessageCast.h"
#include "Platform/Tz_Store.h"
#include "Scene/Global/Resource/StorePurchase.h"

namespace qv {

CP_StorePurchase::CP_StorePurchase() : GameCommandProcess(kKind, kFlagSurvivor, 0) {}

CP_StorePurchase::~CP_StorePurchase()
{
    Tz_Store::shared()->resignDelegate(this);
}

void CP_StorePurchase::enterCommandSource()
{
    Tz_Store::shared()->setResidentDelegate(this);
    // A scene change enters the process again: the delegate is set each time, but the waiting
    // purchase must not be taken up twice.
    if (!askedWaiting) {
        askedWaiting = true;
        requestStoreStep(this, new SI_StorePurchase(getRegisterID()), &CP_StorePurchase::reciverWaiting);
    }
}

void CP_StorePurchase::reciverWaiting(void*, void* message)
{
    const auto* waiting = messageCast<const SI_StorePurchase>(message);
    if (waiting->success && Tz_Store::shared()->resumePayment(waiting->aid, waiting->pid)) {
        // The store reports again what it has not been told is finished.
        Tz_Store::shared()->connect();
    }
}

void CP_StorePurchase::resultOk(const std::string& aid, const std::string& pid, const std::string&,
                                const std::string& text)
{
    requestStoreStep(this, makeStoreCredit(getRegisterID(), aid, pid, text), &CP_StorePurchase::reciverCredit);
}

void CP_StorePurchase::reciverCredit(void*, void* message)
{
    finishStorePurchase(*messageCast<const SI_StorePurchase>(message), getRegisterID());
}

void CP_StorePurchase::resultFailed(const std::string& aid, const std::string& pid, const std::string&,
                                    const std::string&)
{
    failStorePurchase(aid, pid, getRegisterID());
}

} // namespace qv
