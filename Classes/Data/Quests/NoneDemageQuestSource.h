#pragma once

#include "Data/Quests/QuestSource.h"

namespace qv {

// Win a battle without taking damage.
class NoneDemageQuestSource : public QuestSource {
public:
    using QuestSource::QuestSource;

    // A new battle starts undamaged.
    void reloadQuestInfo() override;

    int damaged = 0;  // set once the player took damage in this battle

protected:
    void progress(const SI_QuestSourceInfo& info) override;
};

} // namespace qv
