/*
 * Clones an unlock request together with its answer; before the answer, the copy too has -1 for
 * the price and gold, and success false.
 */
#include "Data/Messages/SI_CharacterBuyInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_CharacterBuyInfo::SI_CharacterBuyInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_CharacterBuyInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_CharacterBuyInfo>(other);
    if (message == nullptr) {
        return;
    }
    name = message->name;
    goldAfter = message->goldAfter;
    price = message->price;
    success = message->success;
}

} // namespace qv
