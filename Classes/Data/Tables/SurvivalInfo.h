#pragma once

#include "Data/Tables/StageInfo.h"

namespace qv {

// Data table 5, survival: a run of fights against a shuffled queue of every character that never
// runs dry. Six wins in a row clear it; the clear flag is kept in the save record `suviverinfo`.
class SurvivalInfo : public StageInfo {
public:
    SurvivalInfo() : StageInfo(eInternalData_SurvivalInfo, MODE_SURVIVAL, {"suviverinfo", "suvivereclear"}) {}

    bool isSurvivalClear() const { return isCleared(); }

protected:
    void takeOpponent(SI_StageUIInfo& message) override { takeQueuedOpponent(message); }
    void battleWon() override;
    void fillMatchReward(SI_MatchReward& message) const override;
    void queueEmptied() override { loadAvataQueue(); }
};

} // namespace qv
