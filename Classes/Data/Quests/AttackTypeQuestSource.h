#pragma once

#include "Data/Quests/QuestSource.h"

namespace qv {

// Win with a finishing action of one type.
class AttackTypeQuestSource : public QuestSource {
public:
    using QuestSource::QuestSource;

protected:
    void progress(const SI_QuestSourceInfo& info) override;
};

} // namespace qv
