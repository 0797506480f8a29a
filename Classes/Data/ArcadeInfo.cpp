#include "Data/ArcadeInfo.h"

#include "Data/SI_StageUIInfo.h"
#include "Platform/Tz_GameCenter.h"

namespace qv {

namespace {

constexpr const char* kRecord = "ArcadeInfo";
constexpr const char* kClearAttribute = "arcadeclear";
// Codes for the player record: a heart back, and the campaign unlocked.
constexpr int kCodeHeartBack = 0x2000010;
constexpr int kCodeUnlockCampaign = 0x2000013;
// Names left in the queue when the arcade has been played far enough to unlock the campaign.
constexpr std::size_t kNamesLeftAtUnlock = 9;

} // namespace

void ArcadeInfo::loadGameData(InternalDataPool* pool)
{
    StageInfo::loadGameData(pool);
    arcadeClear = loadClearFlag(*pool, kRecord, kClearAttribute);
}

void ArcadeInfo::saveGameData(InternalDataPool*)
{
    saveClearFlag(kRecord, kClearAttribute, arcadeClear);
}

void ArcadeInfo::takeOpponent(SI_StageUIInfo& message)
{
    takeQueuedOpponent(message);
    if (currentOpponent.empty()) {
        requestAchivementArcade();
    }
}

void ArcadeInfo::battleWon()
{
    if (!active) {
        return;
    }
    if (opponentQueue.size() == kNamesLeftAtUnlock) {
        postCode(eInternalData_GameInfomation, kCodeUnlockCampaign);
    }
    if (opponentQueue.empty()) {
        postCode(eInternalData_GameInfomation, kCodeHeartBack);
    }
}

void ArcadeInfo::requestAchivementArcade()
{
    if (arcadeClear) {
        return;
    }
    arcadeClear = true;
    Tz_GameCenter::shared()->requestAcade(eTz_GameCenter_Type_Report, 100.0f);
    saveClearFlag(kRecord, kClearAttribute, true);
}

} // namespace qv
