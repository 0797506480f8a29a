/*
 * Copies one purchase step, with its identifiers and answer, from another message of this type.
 */
#include "Data/Messages/SI_StorePurchase.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_StorePurchase::SI_StorePurchase(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_StorePurchase::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_StorePurchase>(other);
    if (message == nullptr) {
        return;
    }
    step = message->step;
    aid = message->aid;
    pid = message->pid;
    count = message->count;
    transactionID = message->transactionID;
    success = message->success;
    gold = message->gold;
    // Copied along with success, so a receiver can still tell a repeated transaction from a newly
    // credited one.
    alreadyCredited = message->alreadyCredited;
}

} // namespace qv
