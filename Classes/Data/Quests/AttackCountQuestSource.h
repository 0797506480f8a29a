/*
 * Supplies the CountQuestSource countdown with its test of which events count, and with
 * "attackcount" as the attribute its remaining count is saved under and loaded from.
 */
#pragma once

#include "Data/Quests/CountQuestSource.h"

namespace qv {

// Land a number of hits on the opponent.
class AttackCountQuestSource : public CountQuestSource {
public:
    AttackCountQuestSource(QuestLevel1* first, QuestLevel2* second, QuestLevel3* objective, int avatarIndex,
                           std::string avatarName, int language)
        : CountQuestSource(first, second, objective, avatarIndex, std::move(avatarName), language, "attackcount")
    {
    }

protected:
    bool counts(const SI_QuestSourceInfo& info) const override;
};

} // namespace qv
