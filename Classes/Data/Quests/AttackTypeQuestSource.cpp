#include "Data/Quests/AttackTypeQuestSource.h"

#include "Data/Messages/SI_QuestSourceInfo.h"
#include "Data/Quests/QuestLevel3.h"

namespace qv {

void AttackTypeQuestSource::progress(const SI_QuestSourceInfo& info)
{
    // The objective numbers skill 3; battle actions number it 4.
    static constexpr int kActionOf[] = {0, 1, 2, 4};
    const int type = static_cast<const AttackTypeQuest*>(objective)->attackType;
    if (info.won && type >= 1 && type <= 3 && info.actionType == kActionOf[type]) {
        done = true;
    }
}

} // namespace qv
