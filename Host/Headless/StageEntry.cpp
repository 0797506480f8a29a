/*
 * Takes the game into a stage by sending the data pool the messages that menu choices stand for,
 * then requesting the stage scene. The messages go out in a fixed order: mode, campaign map,
 * character, and the scene request last. A game must be running, because the pool is used straight
 * away.
 */
#include "Host/Headless/StageEntry.h"

#include "Data/Messages/SI_CharacterSelect.h"
#include "Data/Messages/SI_StageSelect.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/CampaignInfo.h"
#include "Kernel/SI_Message.h"
#include "Scene/SI_SceneLoader.h"
#include "Scene/eGameScene_Type.h"

namespace qv {

void enterStageAsTheMenusWould(int mode, const std::string& character)
{
    constexpr int kModeStartedCode = 0x20002;
    InternalDataPool* data = InternalDataPool::vObject.load();
    auto* started = new SI_Message(0);
    started->code = kModeStartedCode;
    // Any mode other than 4 is announced to the survival table.
    started->addObserveID(mode == 4 ? eInternalData_CampaignInfo : eInternalData_SurvivalInfo);
    data->addSubjectInfo(started);
    if (mode == 4) {
        const auto* campaign = static_cast<CampaignInfo*>(data->getGameData(eInternalData_CampaignInfo));
        auto* map = new SI_StageSelect(0);
        // Falls back to map 0 when there is no campaign table.
        map->mapIndex = campaign != nullptr ? campaign->getCurrentMapIndex() : 0;
        map->addObserveID(eInternalData_CampaignInfo);
        data->addSubjectInfo(map);
    }
    auto* picked = new SI_CharacterSelect(0);
    picked->name = character;
    picked->addObserveID(eInternalData_CharacterInfo);
    data->addSubjectInfo(picked);
    SI_SceneLoader::requestScene(eGameScene_Stage);
}

} // namespace qv
