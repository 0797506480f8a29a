#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

// One step of a coin-shop purchase, settled by the player record (table 1), which keeps the
// purchase waiting for the store in the save until it is settled and remembers every store
// transaction it has credited:
// - Begin: the purchase of the offer (aid, pid) giving `count` is about to be asked of the store;
//   recorded and saved before the store is asked. Refused for a product that is neither gold nor
//   cubes.
// - Credit: the store reports the purchase (aid, pid) made as `transactionID`. Credited, once per
//   transaction and only for the purchase waiting, and saved; `alreadyCredited` answers a
//   transaction credited before (the store only needs to hear that it is finished).
// - Finished: the store has been told the transaction is finished; the waiting record goes.
// - Failed: the store refused or the player cancelled; the waiting record goes.
// - Waiting: which purchase waits (at start, to take it up again); success when one does.
class SI_StorePurchase : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x2000019;
    enum class Step { Begin, Credit, Finished, Failed, Waiting };

    explicit SI_StorePurchase(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    Step step = Step::Waiting;
    std::string aid;
    std::string pid;
    int count = 0;              // Begin: the offer's count; answers: what was credited
    std::string transactionID;
    bool success = false;       // set by the player record
    bool gold = false;          // answers: the purchase is of gold (else cubes)
    bool alreadyCredited = false;
};

} // namespace qv
