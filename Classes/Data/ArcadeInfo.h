#pragma once

#include "Data/StageInfo.h"

namespace qv {

// Data table 4, arcade: one pass through a shuffled queue of every character, cleared when the
// queue is empty; the clear flag is kept in the save record `ArcadeInfo`. The game does not create
// this table, so arcade mode is never entered.
class ArcadeInfo : public StageInfo {
public:
    ArcadeInfo() : StageInfo(eInternalData_ArcadeInfo, MODE_ARCADE) {}

    void loadGameData(InternalDataPool* pool) override;
    void saveGameData(InternalDataPool* pool) override;

    bool isArcadeClear() const { return arcadeClear; }

protected:
    void takeOpponent(SI_StageUIInfo& message) override;
    void battleWon() override;

private:
    // Records the clear once.
    void requestAchivementArcade();

    bool arcadeClear = false;
};

} // namespace qv
