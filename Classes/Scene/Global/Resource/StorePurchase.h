#pragma once

#include "Data/Messages/SI_StorePurchase.h"
#include "Data/Pool/TableRequest.h"

#include <string>

namespace qv {

class ShopDataInfo;

// The steps of a coin-shop purchase that every store delegate shares (the coin shop while it is
// open, the resident CP_StorePurchase otherwise). The player record keeps the purchase in the
// save from before the store is asked until the store has been told it is finished:
// 1. requestStoreBegin: the purchase of `offer` is recorded; on its answer the delegate asks the
//    store (Tz_Store::sendPayment).
// 2. The store reports the purchase made: requestStoreCredit credits it (once per transaction, only
//    for the purchase recorded) and saves.
// 3. On that answer, finishStorePurchase tells the store the transaction is finished, which only
//    happens once the credit is in the save, and lets the record go.
// A failed or cancelled payment lets the record go (failStorePurchase).
// Posts `step` to the player record; `(requester->*reciver)` hears its answer.
template <typename T>
bool requestStoreStep(T* requester, SI_StorePurchase* step, void (T::*reciver)(void*, void*))
{
    return requestTableData(requester, step, {eInternalData_GameInfomation}, reciver);
}

// The Begin step for `offer`.
SI_StorePurchase* makeStoreBegin(int owner, const ShopDataInfo& offer);
// The Credit step for the store's report of (aid, pid) as `transactionID`.
SI_StorePurchase* makeStoreCredit(int owner, const std::string& aid, const std::string& pid,
                                  const std::string& transactionID);
// After the Credit step's answer: a transaction credited now or before is finished with the store
// and its record let go. Whether it was credited now.
bool finishStorePurchase(const SI_StorePurchase& credit, int owner);
// The payment of (aid, pid) failed: its record goes.
void failStorePurchase(const std::string& aid, const std::string& pid, int owner);

} // namespace qv
