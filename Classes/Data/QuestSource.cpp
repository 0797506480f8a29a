/*
 * Holds what active quests have in common: filtering battle events, saving, wording and reward.
 * processInfo drops events that do not concern the quest and hands the rest to the subclass's
 * progress, which does the counting. The three parts are borrowed pointers read throughout, so
 * their lists must outlive the quest.
 */
#include "Data/QuestSource.h"

#include "Data/QuestLevel1.h"
#include "Data/QuestLevel2.h"
#include "Data/QuestLevel3.h"
#include "Data/SI_QuestSourceInfo.h"
#include "Data/XMLColum.h"
#include "Kernel/MakeString.h"

#include <climits>

namespace qv {

// The counter is raised before it is read, so the first quest gets serial 1.
QuestSource::QuestSource(QuestLevel1* first, QuestLevel2* second, QuestLevel3* objective, int avatarIndex,
                         std::string avatarName, int language)
    : first(first), second(second), objective(objective), avatarIndex(avatarIndex),
      avatarName(std::move(avatarName)), serial(++gQuestCount), language(language)
{
    initQuestSource();
}

void QuestSource::processInfo(const SI_QuestSourceInfo* info)
{
    if (done || info == nullptr) {
        return;
    }
    if (avatarIndex != ANY_AVATAR && avatarIndex != info->characterIndex) {
        return;
    }
    // A level 10 objective ignores an event at character level 9 and counts one at level 10.
    if (objective->level != QuestLevel3::NO_LEVEL && objective->level > info->characterLevel) {
        return;
    }
    progress(*info);
}

void QuestSource::saveQuest(XMLColum* record) const
{
    // The parts are saved as list positions, so reordering the quest data changes what a saved
    // record refers to.
    record->setAttributeValue("level1", first->index);
    record->setAttributeValue("level2", second->index);
    record->setAttributeValue("level3", objective->index);
    record->setAttributeValue("avataindex", avatarIndex);
    record->setAttributeValue("avataname", avatarName);
}

std::string QuestSource::getQuestString() const
{
    const std::string levelTag =
        objective->level == QuestLevel3::NO_LEVEL ? std::string() : _fnMakeString("(Lv.%d)", objective->level);
    std::string text;
    if (language == LANGUAGE_KOREAN || language == LANGUAGE_JAPANESE) {
        text = first->wording + " " + avatarName + levelTag + " " + objective->wording + " " + objective->infoWording;
    } else {
        text = objective->infoWording + avatarName + " " + levelTag + first->wording + " " + objective->wording + " ";
    }
    return text + getProgressString();
}

int QuestSource::getValue() const
{
    long long value = 1;
    for (const int factor : {first->value, second->value, objective->value, objective->infoValue}) {
        value *= factor;
        // Checking after each factor keeps the 64-bit product from overflowing: 65536 times 65536
        // is 4294967296, which returns INT_MAX at once. A negative product pays 0.
        if (value > INT_MAX || value < -static_cast<long long>(INT_MAX)) {
            return value > 0 ? INT_MAX : 0;
        }
    }
    return value < 0 ? 0 : static_cast<int>(value);
}

// Compares list positions only, so character and progress may differ; null gives false.
bool QuestSource::isEquar(const QuestSource* other) const
{
    return other != nullptr && first->index == other->first->index && second->index == other->second->index &&
           objective->index == other->objective->index;
}

} // namespace qv
