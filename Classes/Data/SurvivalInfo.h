#pragma once

#include "Data/StageInfo.h"

namespace qv {

// Data table 5, survival: a run of fights against a shuffled queue of every character that never
// runs dry. Six wins in a row clear it; the clear flag is kept in the save record `suviverinfo`.
class SurvivalInfo : public StageInfo {
public:
    SurvivalInfo() : StageInfo(eInternalData_SurvivalInfo, MODE_SURVIVAL) {}

    void loadGameData(InternalDataPool* pool) override;
    void saveGameData(InternalDataPool* pool) override;

    bool isSurvivalClear() const { return survivalClear; }

protected:
    void takeOpponent(SI_StageUIInfo& message) override { takeQueuedOpponent(message); }
    void battleWon() override;
    void fillMatchReward(SI_MatchReward& message) const override;
    void queueEmptied() override { loadAvataQueue(); }

private:
    // Records the clear once.
    void requestAchivementArcade();

    bool survivalClear = false;
};

} // namespace qv
