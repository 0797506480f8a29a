#include "Data/Tables/SurvivalInfo.h"

#include "Data/Messages/SI_MatchReward.h"

namespace qv {

namespace {

// Names left in the queue after the winning fight of a cleared run.
constexpr std::size_t kNamesLeftAtClear = 4;

} // namespace

void SurvivalInfo::battleWon()
{
    if (active && opponentQueue.size() == kNamesLeftAtClear) {
        requestAchivementArcade();
    }
}

void SurvivalInfo::fillMatchReward(SI_MatchReward& message) const
{
    message.battleCount = battleCount;
    message.score = winScore(100, battleCount);
}

} // namespace qv
