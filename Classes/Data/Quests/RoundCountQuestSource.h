#pragma once

#include "Data/Quests/QuestSource.h"

namespace qv {

// Win within a number of rounds.
class RoundCountQuestSource : public QuestSource {
public:
    using QuestSource::QuestSource;

protected:
    void progress(const SI_QuestSourceInfo& info) override;
};

} // namespace qv
