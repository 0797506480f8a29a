/*
 * Clones the carried hit points; a source that fails the cast leaves the value already held, 0 in
 * a new message.
 */
#include "Data/Messages/SI_BattleResultInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_BattleResultInfo::SI_BattleResultInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_BattleResultInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_BattleResultInfo>(other);
    if (message == nullptr) {
        return;
    }
    value = message->value;
}

} // namespace qv
