/*
 * Copies the carried hit points from a message of the same type; null or another type keeps the
 * current value.
 */
#include "Data/SI_BattleResultInfo.h"

namespace qv {

SI_BattleResultInfo::SI_BattleResultInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_BattleResultInfo::fromClone(SubjectInfo* other)
{
    auto* message = dynamic_cast<SI_BattleResultInfo*>(other);
    if (message == nullptr) {
        return;
    }
    value = message->value;
}

} // namespace qv
