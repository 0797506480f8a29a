/*
 * Tracks whether survival mode has been cleared: the flag is loaded from the save, set by a win
 * that finds four names queued, and reported to the game centre once.
 */
#include "Data/SurvivalInfo.h"

#include "Data/SI_MatchReward.h"
#include "Platform/Tz_GameCenter.h"


namespace qv {

namespace {

constexpr const char* kRecord = "suviverinfo";
constexpr const char* kClearAttribute = "suvivereclear";
// Names left in the queue after the winning fight of a cleared run.
constexpr std::size_t kNamesLeftAtClear = 4;

} // namespace

void SurvivalInfo::loadGameData(InternalDataPool* pool)
{
    StageInfo::loadGameData(pool);
    survivalClear = loadClearFlag(*pool, kRecord, kClearAttribute);
}

void SurvivalInfo::saveGameData(InternalDataPool*)
{
    saveClearFlag(kRecord, kClearAttribute, survivalClear);
}

void SurvivalInfo::battleWon()
{
    // The exact size marks one point of the run; a refill can bring the queue back to it, and
    // survivalClear then stops a second report.
    if (active && opponentQueue.size() == kNamesLeftAtClear) {
        requestAchivementArcade();
    }
}

void SurvivalInfo::requestAchivementArcade()
{
    if (survivalClear) {
        return;
    }
    survivalClear = true;
    Tz_GameCenter::shared()->requestAcade(eTz_GameCenter_Type_Report, 100.0f);
    saveClearFlag(kRecord, kClearAttribute, true);
}

void SurvivalInfo::fillMatchReward(SI_MatchReward& message) const
{
    message.battleCount = battleCount;
    message.score = winScore(100, battleCount);
}

} // namespace qv
