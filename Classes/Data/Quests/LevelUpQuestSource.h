/*
 * Ties the counting base class to level-up events: the constructor passes its arguments through
 * and adds "successcount", the attribute name LevelUpQuest reads its target from, while `counts`
 * picks the events.
 */
#pragma once

#include "Data/Quests/CountQuestSource.h"

namespace qv {

// Level characters up a number of times.
class LevelUpQuestSource : public CountQuestSource {
public:
    LevelUpQuestSource(QuestLevel1* first, QuestLevel2* second, QuestLevel3* objective, int avatarIndex,
                       std::string avatarName, int language)
        : CountQuestSource(first, second, objective, avatarIndex, std::move(avatarName), language, "successcount")
    {
    }

protected:
    bool counts(const SI_QuestSourceInfo& info) const override;
};

} // namespace qv
