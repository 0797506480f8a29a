/*
 * Runs campaign mode: it reads the maps into an ordered table, keeps the furthest map reached and
 * two milestone flags in the save record, and answers messages about them. A selection message
 * sets selectedMap, which the opponent, quest and reward answers then read. currentMapIndex limits
 * what can be selected, and in play it advances only when that very map is won. The maps must be
 * loaded before the saved index is read, because it is checked against them.
 */
#include "Data/Tables/CampaignInfo.h"

#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Messages/SI_MatchReward.h"
#include "Data/Messages/SI_QeustUIInfo.h"
#include "Data/Messages/SI_StageSelect.h"
#include "Data/Messages/SI_StageSelectUIInfo.h"
#include "Data/Messages/SI_StageUIInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLParser.h"
#include "Kernel/MessageCast.h"
#include "Platform/Tz_GameCenter.h"

#include <algorithm>

namespace qv {

namespace {

constexpr const char* kRecord = "campaigninfo";
// Codes for the player record: a heart back after a win, survival unlocked after map 10.
constexpr int kCodeHeartBack = 0x2000010;
constexpr int kCodeUnlockSurvival = 0x2000014;
constexpr int kSurvivalMap = 10;

} // namespace

CampaignInfo::~CampaignInfo()
{
    // Only borrowed from maps, so it is cleared here and not deleted.
    selectedMap = nullptr;
}

void CampaignInfo::loadStageDocument(const XMLParser& document)
{
    const XMLColum* campaign = document.getColum("campaign");
    if (campaign == nullptr) {
        logDataError("stageinfo.sm has no campaign: no maps");
        return;
    }
    for (const XMLColum* map : *campaign) {
        if (map->getKind() != XMLColum::KIND_ELEMENT) {
            continue;
        }
        // The index is the map's key in the table, so a map without one cannot be stored.
        if (!hasAttribute(*map, "mapindex")) {
            logDataError("stageinfo.sm: a campaign map has no mapindex; skipped");
            continue;
        }
        auto* record = new MapDataInfo();
        record->mapIndex = readAttributeInt(*map, "mapindex");
        record->unit = readAttributeInt(*map, "unit");
        record->level = readAttributeInt(*map, "level");
        maps.insertData(record->mapIndex, record);
    }
}

void CampaignInfo::loadGameData(InternalDataPool* pool)
{
    StageInfo::loadGameData(pool);
    const XMLColum* record = pool->findSaveRecord(kRecord);
    const int lowest = maps.empty() ? 0 : maps.begin()->first;
    if (record != nullptr && hasAttribute(*record, "currentmapindex")) {
        const int saved = readAttributeInt(*record, "currentmapindex");
        // A saved index may name a map the stage document does not have; it is moved to a real one
        // so that later lookups succeed.
        currentMapIndex = clampToMaps(saved);
        if (currentMapIndex != saved) {
            logDataError("the save's campaign map %d is not a map; map %d is used", saved, currentMapIndex);
        }
    } else {
        currentMapIndex = lowest;
    }
    clear10 = record != nullptr && readAttributeBool(*record, "clear10");
    clear50 = record != nullptr && readAttributeBool(*record, "clear50");
    // Puts a corrected index and the default flags back into the save data at once.
    writeRecord(*pool);
}

void CampaignInfo::saveGameData(InternalDataPool* pool)
{
    writeRecord(*pool);
}

void CampaignInfo::writeRecord(InternalDataPool& pool) const
{
    pool.setLocalData(kRecord, "currentmapindex", currentMapIndex);
    pool.setLocalData(kRecord, "clear10", clear10);
    pool.setLocalData(kRecord, "clear50", clear50);
}

int CampaignInfo::clampToMaps(int index) const
{
    // With no maps there is nothing to clamp to, so the index is returned as it came.
    if (maps.empty() || maps.isExist(index)) {
        return index;
    }
    // Starting from the lowest map covers an index below them all. With maps 1, 2 and 5, index 4
    // gives 2, 0 gives 1 and 9 gives 5.
    int below = maps.begin()->first;
    for (const auto& entry : maps) {
        if (entry.first > index) {
            break;
        }
        below = entry.first;
    }
    return below;
}

// Finds the first higher key, so gaps are allowed: with maps 1, 2 and 5, 2 leads to 5. The last
// map leads to itself.
int CampaignInfo::nextMapIndex(int index) const
{
    for (const auto& entry : maps) {
        if (entry.first > index) {
            return entry.first;
        }
    }
    return maps.empty() ? index : std::prev(maps.end())->first;
}

void CampaignInfo::processObserve(SubjectInfo* info)
{
    switch (info->kind) {
    case SI_CampaignDataInfo::kKind:
        fillCampaignData(messageCast<SI_CampaignDataInfo>(*info));
        return;
    case SI_StageSelectUIInfo::kKind:
        fillStageSelect(messageCast<SI_StageSelectUIInfo>(*info));
        return;
    case SI_StageSelect::kKind:
        selectMap(messageCast<const SI_StageSelect>(*info).mapIndex);
        return;
    case SI_QeustUIInfo::kKind:
        if (active) {
            // Hands out the table's own record, not a copy, and it may be null when no map is
            // selected.
            messageCast<SI_QeustUIInfo>(*info).campaignMap = selectedMap;
        }
        return;
    default:
        StageInfo::processObserve(info);
        return;
    }
}

void CampaignInfo::fillCampaignData(SI_CampaignDataInfo& message) const
{
    if (selectedMap != nullptr) {
        message.opponentLevel = selectedMap->level;
        message.opponentIndex = selectedMap->unit;
    }
}

void CampaignInfo::fillStageSelect(SI_StageSelectUIInfo& message) const
{
    message.currentMapIndex = currentMapIndex;
    // Emptied first so that a reused message keeps no maps from an earlier answer.
    message.maps.allDeleteData();
    for (const auto& [index, map] : maps) {
        message.maps.insertData(index, new MapDataInfo(*map));
    }
}

void CampaignInfo::selectMap(int mapIndex)
{
    // Only a map already reached can be played.
    if (mapIndex <= currentMapIndex && maps.isExist(mapIndex)) {
        // A refused index leaves the earlier selection in place.
        selectedMap = maps.getData(mapIndex);
    }
}

void CampaignInfo::takeOpponent(SI_StageUIInfo& message)
{
    message.mode = getMode();
    if (selectedMap != nullptr) {
        message.stageNumber = selectedMap->mapIndex;
        message.opponentIndex = selectedMap->unit;
    }
}

void CampaignInfo::battleWon()
{
    if (!active || selectedMap == nullptr) {
        return;
    }
    // Posted for replayed maps too, unlike the progress below.
    postCode(eInternalData_GameInfomation, kCodeHeartBack);
    if (selectedMap->mapIndex == kSurvivalMap) {
        postCode(eInternalData_GameInfomation, kCodeUnlockSurvival);
    }
    InternalDataPool* pool = getDataPool();
    // Only a win on the furthest map reached counts as progress; replaying map 3 when map 7 is
    // reached changes nothing in the save.
    if (selectedMap->mapIndex == currentMapIndex && pool != nullptr) {
        // Milestones and the report must come before the index advances: otherwise winning map 9
        // would already count as clearing map 10. Saving comes last so that it includes the new
        // flags and index.
        requestAchivement(clear10, 10);
        requestAchivement(clear50, 50);
        Tz_GameCenter::shared()->requestCompaign(eTz_GameCenter_Type_Report, currentMapIndex);
        currentMapIndex = nextMapIndex(currentMapIndex);
        writeRecord(*pool);
        pool->saveData();
    }
    // Moves the selection to the furthest map, also after a replay.
    selectedMap = maps.getData(currentMapIndex);
}

void CampaignInfo::requestAchivement(bool& clear, int milestone)
{
    if (clear) {
        return;
    }
    // Winning map 10 gives 10 > 9 and sets the flag. A higher map passes as well, so a milestone
    // still unset is caught up on the next advance. The flag is a reference to the member, which
    // writeRecord then stores.
    clear = currentMapIndex > milestone - 1;
    if (!clear) {
        return;
    }
    Tz_GameCenter* gameCenter = Tz_GameCenter::shared();
    if (milestone == 10) {
        gameCenter->requestCampaign10(eTz_GameCenter_Type_Report, 100.0f);
    } else {
        gameCenter->requestCampaign50(eTz_GameCenter_Type_Report, 100.0f);
    }
}

void CampaignInfo::fillMatchReward(SI_MatchReward& message) const
{
    // battleWon moves selectedMap, so this is the map just fought only if the reward is filled
    // before that.
    const int mapIndex = selectedMap != nullptr ? selectedMap->mapIndex : 0;
    message.battleCount = mapIndex;
    message.score = winScore(50, mapIndex);
}

} // namespace qv
