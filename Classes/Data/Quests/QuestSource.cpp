#include "Data/Quests/QuestSource.h"

#include "Data/Messages/SI_QuestSourceInfo.h"
#include "Data/Quests/QuestLevel1.h"
#include "Data/Quests/QuestLevel2.h"
#include "Data/Quests/QuestLevel3.h"
#include "Data/Xml/XMLColum.h"

#include <climits>
#include <vector>

namespace qv {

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
    if (objective->level != QuestLevel3::NO_LEVEL && objective->level > info->characterLevel) {
        return;
    }
    progress(*info);
}

void QuestSource::saveQuest(XMLColum* record) const
{
    record->setAttributeValue("level1", first->index);
    record->setAttributeValue("level2", second->index);
    record->setAttributeValue("level3", objective->index);
    record->setAttributeValue("avataindex", avatarIndex);
    record->setAttributeValue("avataname", avatarName);
}

namespace {

// How one language puts a quest's parts together. Every language reads label, scope, who and
// objective; English names the character after the objective ("land 10 hits as Iron Warrior"),
// Korean and Japanese before it, as their word order has it. Japanese sets no blank between parts.
struct QuestTextStyle {
    bool nameBeforeObjective;
    const char* separator;
    const char* levelBefore;  // around the lowest level the quest counts at
    const char* levelAfter;
    const char* open;         // around "done/target", half-width everywhere: it holds only digits
    const char* close;
};

const QuestTextStyle& styleOf(int language)
{
    static constexpr QuestTextStyle kEnglish{false, " ", "(Lv.", "+)", "(", ")"};
    static constexpr QuestTextStyle kKorean{true, " ", "(Lv.", " 이상)", "(", ")"};
    static constexpr QuestTextStyle kJapanese{true, "", "（Lv.", "以上）", "(", ")"};
    switch (language) {
    case QuestSource::LANGUAGE_KOREAN:
        return kKorean;
    case QuestSource::LANGUAGE_JAPANESE:
        return kJapanese;
    default:
        return kEnglish;
    }
}

} // namespace

std::string QuestSource::getQuestString() const
{
    const QuestTextStyle& style = styleOf(language);
    std::vector<std::string> parts = {objective->infoWording, first->wording};
    if (style.nameBeforeObjective) {
        parts.insert(parts.end(), {avatarName, objective->wording});
    } else {
        parts.insert(parts.end(), {objective->wording, avatarName});
    }
    if (objective->level != QuestLevel3::NO_LEVEL) {
        parts.push_back(style.levelBefore + std::to_string(objective->level) + style.levelAfter);
    }
    if (const std::optional<Progress> counted = getProgress()) {
        parts.push_back(style.open + std::to_string(counted->done) + "/" + std::to_string(counted->target) + style.close);
    }
    // A part may be empty (nobody named): it leaves no blank behind.
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty()) {
            continue;
        }
        if (!text.empty()) {
            text += style.separator;
        }
        text += part;
    }
    return text;
}

int QuestSource::getValue() const
{
    long long value = 1;
    for (const int factor : {first->value, second->value, objective->value, objective->infoValue}) {
        value *= factor;
        if (value > INT_MAX || value < -static_cast<long long>(INT_MAX)) {
            return value > 0 ? INT_MAX : 0;
        }
    }
    return value < 0 ? 0 : static_cast<int>(value);
}

bool QuestSource::isEquar(const QuestSource* other) const
{
    return other != nullptr && first->index == other->first->index && second->index == other->second->index &&
           objective->index == other->objective->index;
}

} // namespace qv
