#pragma once

#include "Data/Quests/CountQuestSource.h"

namespace qv {

// Succeed a number of times with actions of one type.
class TypeSuccessQuestSource : public CountQuestSource {
public:
    TypeSuccessQuestSource(QuestLevel1* first, QuestLevel2* second, QuestLevel3* objective, int avatarIndex,
                           std::string avatarName, int language)
        : CountQuestSource(first, second, objective, avatarIndex, std::move(avatarName), language, "successcount")
    {
    }

protected:
    bool counts(const SI_QuestSourceInfo& info) const override;
};

} // namespace qv
