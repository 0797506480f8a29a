/*
 * Runs a countdown from the objective's target: progress lowers it for each event that the
 * subclass's counts accepts, and the quest is done at zero. saveQuest and loadQuest carry the
 * countdown through an XML record.
 */
#include "Data/Quests/CountQuestSource.h"

#include "Data/Quests/QuestLevel1.h"
#include "Data/Quests/QuestLevel3.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLColum.h"

#include <algorithm>

namespace qv {

CountQuestSource::CountQuestSource(QuestLevel1* first, QuestLevel2* second, QuestLevel3* objective, int avatarIndex,
                                   std::string avatarName, int language, const char* counterAttribute)
    : QuestSource(first, second, objective, avatarIndex, std::move(avatarName), language),
      remaining(objective->getTarget()), counterAttribute(counterAttribute)
{
}

void CountQuestSource::reloadQuestInfo()
{
    if (!done && !first->accumulate) {
        remaining = objective->getTarget();
    }
}

void CountQuestSource::saveQuest(XMLColum* record) const
{
    QuestSource::saveQuest(record);
    record->setAttributeValue(counterAttribute, remaining);
}

void CountQuestSource::loadQuest(const XMLColum* record)
{
    if (record == nullptr || !hasAttribute(*record, counterAttribute)) {
        return;
    }
    const int target = objective->getTarget();
    // With a target of 10, a saved 25 becomes 10 and a saved -3 becomes 0. The inner max keeps the
    // upper bound from falling below 0, which std::clamp does not allow.
    remaining = std::clamp(readAttributeInt(*record, counterAttribute), 0, std::max(target, 0));
    done = target > 0 && remaining == 0;
}

void CountQuestSource::progress(const SI_QuestSourceInfo& info)
{
    if (counts(info)) {
        --remaining;
        done = remaining <= 0;
    }
}

std::optional<QuestSource::Progress> CountQuestSource::getProgress() const
{
    const int target = objective->getTarget();
    // With a target of 10 and 4 remaining, this reports 6 of 10.
    return Progress{target - std::max(remaining, 0), target};
}

} // namespace qv
