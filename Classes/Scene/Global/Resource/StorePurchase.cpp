/*
 * Builds the purchase step messages and closes a purchase once its credit has been answered. The
 * begin and credit steps are only made here, for the caller to post and await, while the finished
 * and failed steps are posted at once with no receiver.
 */
#include "Scene/Global/Resource/StorePurchase.h"

#include "Data/Records/ShopDataInfo.h"
#include "Platform/Tz_Store.h"

namespace qv {

namespace {

SI_StorePurchase* makeStep(int owner, SI_StorePurchase::Step step, const std::string& aid, const std::string& pid)
{
    auto* message = new SI_StorePurchase(owner);
    message->step = step;
    message->aid = aid;
    message->pid = pid;
    return message;
}

// A step nobody waits to hear about.
void postStep(SI_StorePurchase* step)
{
    // The observer ID names the table the step is meant for, so it is set before posting.
    step->addObserveID(eInternalData_GameInfomation);
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), step);
}

} // namespace

SI_StorePurchase* makeStoreBegin(int owner, const ShopDataInfo& offer)
{
    SI_StorePurchase* step = makeStep(owner, SI_StorePurchase::Step::Begin, offer.aid, offer.pid);
    step->count = offer.count;
    return step;
}

SI_StorePurchase* makeStoreCredit(int owner, const std::string& aid, const std::string& pid,
                                  const std::string& transactionID)
{
    SI_StorePurchase* step = makeStep(owner, SI_StorePurchase::Step::Credit, aid, pid);
    step->transactionID = transactionID;
    return step;
}

bool finishStorePurchase(const SI_StorePurchase& credit, int owner)
{
    // A repeated report has success false and alreadyCredited true: it passes this test and is
    // finished with the store, yet the function returns false, so the caller sees no new credit.
    if (!credit.success && !credit.alreadyCredited) {
        return false;
    }
    Tz_Store::shared()->finishTransaction(credit.transactionID);
    SI_StorePurchase* finished = makeStep(owner, SI_StorePurchase::Step::Finished, credit.aid, credit.pid);
    finished->transactionID = credit.transactionID;
    postStep(finished);
    return credit.success;
}

void failStorePurchase(const std::string& aid, const std::string& pid, int owner)
{
    postStep(makeStep(owner, SI_StorePurchase::Step::Failed, aid, pid));
}

} // namespace qv
