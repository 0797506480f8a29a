/*
 * Completes the quest on a win within the objective's round limit.
 */
#include "Data/Quests/RoundCountQuestSource.h"

#include "Data/Messages/SI_QuestSourceInfo.h"
#include "Data/Quests/QuestLevel3.h"

namespace qv {

void RoundCountQuestSource::progress(const SI_QuestSourceInfo& info)
{
    // The limit is inclusive: with 5, a win in round 5 counts and one in round 6 does not. The
    // cast relies on the quest holding a RoundCountTypeQuest.
    if (info.won && static_cast<const RoundCountTypeQuest*>(objective)->round >= info.round) {
        done = true;
    }
}

} // namespace qv
