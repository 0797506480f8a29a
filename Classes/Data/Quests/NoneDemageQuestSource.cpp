/*
 * Remembers damage taken during a battle and completes the quest on a win while that flag is
 * clear.
 */
#include "Data/Quests/NoneDemageQuestSource.h"

#include "Data/Messages/SI_QuestSourceInfo.h"

namespace qv {

void NoneDemageQuestSource::reloadQuestInfo()
{
    if (!done) {
        damaged = 0;
    }
}

void NoneDemageQuestSource::progress(const SI_QuestSourceInfo& info)
{
    // Damage arrives as a negative number; it is noted before the win check, so an event carrying
    // both does not complete the quest.
    if (info.damageTaken < 0) {
        damaged = 1;
    }
    if (info.won && damaged == 0) {
        done = true;
    }
}

} // namespace qv
