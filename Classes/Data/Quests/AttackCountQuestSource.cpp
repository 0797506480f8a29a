/*
 * Counts an event as a hit when its hitKind is 1 or 2.
 */
#include "Data/Quests/AttackCountQuestSource.h"

#include "Data/Messages/SI_QuestSourceInfo.h"

namespace qv {

bool AttackCountQuestSource::counts(const SI_QuestSourceInfo& info) const
{
    return info.hitKind == 1 || info.hitKind == 2;
}

} // namespace qv
