/*
 * Tells the counting base class which events count: those flagged as a level-up.
 */
#include "Data/Quests/LevelUpQuestSource.h"

#include "Data/Messages/SI_QuestSourceInfo.h"

namespace qv {

bool LevelUpQuestSource::counts(const SI_QuestSourceInfo& info) const
{
    return info.levelUp;
}

} // namespace qv
