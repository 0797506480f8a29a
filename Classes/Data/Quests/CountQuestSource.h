#pragma once

#include "Data/Quests/QuestSource.h"

namespace qv {

// A quest that counts events down from its objective's target (hits, actions, level-ups) and is
// done when none remain. The count is saved under the attribute its kind names.
class CountQuestSource : public QuestSource {
public:
    CountQuestSource(QuestLevel1* first, QuestLevel2* second, QuestLevel3* objective, int avatarIndex,
                     std::string avatarName, int language, const char* counterAttribute);

    // Restarts the count, unless the quest's scope carries progress over battles.
    void reloadQuestInfo() override;
    void saveQuest(XMLColum* record) const override;
    // The saved count is kept within 0 .. target; a count of 0 is a quest finished before the save.
    void loadQuest(const XMLColum* record) override;

    int remaining;  // events still needed

protected:
    void progress(const SI_QuestSourceInfo& info) override;
    std::optional<Progress> getProgress() const override;
    // Whether the event is one this kind counts.
    virtual bool counts(const SI_QuestSourceInfo& info) const = 0;

private:
    const char* const counterAttribute;
};

} // namespace qv
