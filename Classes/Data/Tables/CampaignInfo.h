#pragma once

#include "Data/Records/MapDataInfo.h"
#include "Data/Tables/StageInfo.h"
#include "Kernel/MapWrap.h"

namespace qv {

class SI_CampaignDataInfo;
class SI_StageSelectUIInfo;

// Data table 6, campaign: the numbered maps (castles) of stageinfo.sm, the furthest map reached
// and the map picked for the next battle. Winning the furthest map opens the next one; the save
// record `campaigninfo` keeps the furthest map and the two milestones (10 and 50 maps).
class CampaignInfo : public StageInfo {
public:
    CampaignInfo() : StageInfo(eInternalData_CampaignInfo, MODE_CAMPAIGN) {}
    ~CampaignInfo() override;

    void loadGameData(InternalDataPool* pool) override;
    void saveGameData(InternalDataPool* pool) override;
    void processObserve(SubjectInfo* info) override;

    const MapWrap<int, MapDataInfo>& getMaps() const { return maps; }
    int getCurrentMapIndex() const { return currentMapIndex; }
    const MapDataInfo* getSelectedMap() const { return selectedMap; }
    bool isClear10() const { return clear10; }
    bool isClear50() const { return clear50; }

protected:
    void takeOpponent(SI_StageUIInfo& message) override;
    int getOpponentIndex() const override { return selectedMap != nullptr ? selectedMap->unit : -1; }
    void battleWon() override;
    void fillMatchReward(SI_MatchReward& message) const override;
    void loadStageDocument(const XMLParser& document) override;

private:
    void fillCampaignData(SI_CampaignDataInfo& message) const;
    void fillStageSelect(SI_StageSelectUIInfo& message) const;
    void selectMap(int mapIndex);
    // The milestone of `milestone` cleared maps: set, and reported to the game centre, once the
    // furthest map is beyond it.
    void requestAchivement(bool& clear, int milestone);
    // The map key a saved index stands for: itself if it exists, else the highest key below it,
    // else the lowest key.
    int clampToMaps(int index) const;
    // The first map key after `index`, or `index` itself when it is the last.
    int nextMapIndex(int index) const;
    void writeRecord(InternalDataPool& pool) const;

    MapWrap<int, MapDataInfo> maps;          // by map index
    int currentMapIndex = 0;                 // the furthest map reached
    MapDataInfo* selectedMap = nullptr;      // one of the maps, or null until one is picked
    bool clear10 = false;
    bool clear50 = false;
};

} // namespace qv
