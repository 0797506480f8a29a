/*
 * Counts a report toward the quest exactly when its levelUp flag is set.
 */
#include "Data/LevelUpQuestSource.h"

#include "Data/SI_QuestSourceInfo.h"

namespace qv {

bool LevelUpQuestSource::counts(const SI_QuestSourceInfo& info) const
{
    return info.levelUp;
}

} // namespace qv
