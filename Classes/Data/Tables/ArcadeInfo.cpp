#include "Data/Tables/ArcadeInfo.h"

#include "Data/Messages/SI_StageUIInfo.h"

namespace qv {

namespace {

// Codes for the player record: a heart back, and the campaign unlocked.
constexpr int kCodeHeartBack = 0x2000010;
constexpr int kCodeUnlockCampaign = 0x2000013;
// Names left in the queue when the arcade has been played far enough to unlock the campaign.
constexpr std::size_t kNamesLeftAtUnlock = 9;

} // namespace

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

} // namespace qv
