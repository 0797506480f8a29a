/*
 * Completes the quest on a win within the round limit.
 */
#include "Data/RoundCountQuestSource.h"

#include "Data/QuestLevel3.h"
#include "Data/SI_QuestSourceInfo.h"

namespace qv {

void RoundCountQuestSource::progress(const SI_QuestSourceInfo& info)
{
    // The limit is inclusive: with round 3, a win in round 3 counts and one in round 4 does not.
    if (info.won && static_cast<const RoundCountTypeQuest*>(objective)->round >= info.round) {
        done = true;
    }
}

} // namespace qv
