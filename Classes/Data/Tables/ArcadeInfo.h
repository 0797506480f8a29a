#pragma once

#include "Data/Tables/StageInfo.h"

namespace qv {

// Data table 4, arcade: one pass through a shuffled queue of every character, cleared when the
// queue is empty; the clear flag is kept in the save record `ArcadeInfo`. The game does not create
// this table, so arcade mode is never entered.
class ArcadeInfo : public StageInfo {
public:
    ArcadeInfo() : StageInfo(eInternalData_ArcadeInfo, MODE_ARCADE, {"ArcadeInfo", "arcadeclear"}) {}

    bool isArcadeClear() const { return isCleared(); }

protected:
    void takeOpponent(SI_StageUIInfo& message) override;
    void battleWon() override;
};

} // namespace qv
