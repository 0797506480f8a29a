#include "Data/Quests/TypeSuccessQuestSource.h"

#include "Data/Messages/SI_QuestSourceInfo.h"
#include "Data/Quests/QuestLevel3.h"

namespace qv {

bool TypeSuccessQuestSource::counts(const SI_QuestSourceInfo& info) const
{
    // The objective numbers skill 3 and defence 4; battle actions number defence 3 and skill 4.
    static constexpr int kActionOf[] = {0, 1, 2, 4, 3};
    const int type = static_cast<const TypeSuccessQuest*>(objective)->actionType;
    return type >= 1 && type <= 4 && info.actionType == kActionOf[type];
}

} // namespace qv
