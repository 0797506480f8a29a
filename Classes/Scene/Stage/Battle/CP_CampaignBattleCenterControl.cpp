#include "Scene/Stage/Battle/CP_CampaignBattleCenterControl.h"

#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Data/Tables/StageInfo.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SubjectInfoPool.h"
#include "Scene/SI_SceneLoader.h"
#include "Scene/Stage/Battle/BattleCharacterScale.h"

namespace qv {

namespace {

// The campaign map comes after the battle processes have had two passes to leave.
constexpr int kMapDelayFrames = 2;

} // namespace

CP_CampaignBattleCenterControl::CP_CampaignBattleCenterControl()
    : CP_AIBattleCenterControl(StageInfo::MODE_CAMPAIGN, true)
{
}

void CP_CampaignBattleCenterControl::requestCampaignData()
{
    auto* question = new SI_CampaignDataInfo(getRegisterID());
    // The campaign names the opponent's level, the character table the player's character, and
    // the item table then finds what that character wears.
    requestTableData(this, question, {eInternalData_CampaignInfo, eInternalData_CharacterInfo, eInternalData_ItemInfo},
                     &CP_CampaignBattleCenterControl::reciverCampaignData);
}

void CP_CampaignBattleCenterControl::reciverCampaignData(void*, void* message)
{
    const auto* answer = messageCast<const SI_CampaignDataInfo>(message);
    if (myCopy() == nullptr || otherCopy() == nullptr) {
        return;
    }
    // The AI's level table scales with the level set here.
    scaleToLevels(*myCopy(), *otherCopy(), answer->myLevel, answer->opponentLevel);
    wearCampaignItems(*myCopy(), answer->attackItem, answer->defenceItem);
    loadFinish();
}

void CP_CampaignBattleCenterControl::leaveWon()
{
    SI_SceneLoader::requestScene(eGameScene_Campaign, eGameScene_TransFade, getRegisterID(), kMapDelayFrames);
}

} // namespace qv
