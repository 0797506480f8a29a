/*
 * Keeps one game mode's state and answers messages by writing into them. Loading reads the round
 * settings, shuffles the opponent queue and restores the clear flag. After that, control codes
 * drive everything: the start code sets `active`, the won and lost codes settle the current
 * opponent, and the menu code resets the run with a new queue. Questions are answered only between
 * start and menu, from the shared `currentOpponent`, `battleCount` and `mode`.
 */
#include "Data/Tables/StageInfo.h"

#include "Data/Messages/SI_BattleCenterInfo.h"
#include "Data/Messages/SI_BattleInfo.h"
#include "Data/Messages/SI_CheatInfo.h"
#include "Data/Messages/SI_MatchReward.h"
#include "Data/Messages/SI_MatchUIInfo.h"
#include "Data/Messages/SI_ReviverInfo.h"
#include "Data/Messages/SI_RoundInfo.h"
#include "Data/Messages/SI_SlotTableInfo.h"
#include "Data/Messages/SI_StageUIInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/CharacterInfo.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLParser.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Platform/Tz_GameCenter.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace qv {

namespace {

// Control codes the mode tables answer.
constexpr int kCodeModeStarted = 0x20002;
constexpr int kCodeBattleWon = 0x40014;
constexpr int kCodeBattleLost = 0x40015;
constexpr int kCodeBackToMenu = 0x40016;

// The battle questions that name the opponent and the fight count.
template <typename Message>
void fillBattle(Message& message, const std::string& opponent, int battleCount, int mode, int opponentIndex)
{
    message.opponentName = opponent;
    message.battleCount = battleCount;
    message.mode = mode;
    // With -1 the message keeps the index it arrived with, so the asker still sees its own
    // default.
    if (opponentIndex != -1) {
        message.opponentIndex = opponentIndex;
    }
}

} // namespace

StageInfo::StageInfo(int tableID, int mode, ClearRecord clearRecord)
    : GameDataObserve(tableID), mode(mode), clearRecord(clearRecord)
{
    initStageInfo();
}

void StageInfo::loadGameData(InternalDataPool* pool)
{
    const std::string path = pool->getResourcePathWithNationFolder() + "stageinfo.sm";
    XMLParser document;
    // A failed load is not fatal: the document stays empty, the loop below does nothing, and the
    // queue and clear flag are still set up.
    if (document.loadFile(path) != XMLParser::LoadResult::Loaded) {
        logDataError("cannot read %s: no mode records", path.c_str());
    }
    for (const XMLColum* record : document) {
        if (record->getKind() != XMLColum::KIND_ELEMENT) {
            continue;
        }
        if (!hasAttribute(*record, "mode")) {
            logDataError("stageinfo.sm: the record %s has no mode; skipped", record->getName().c_str());
            continue;
        }
        auto* round = new RoundDataInfo();
        round->mode = readAttributeInt(*record, "mode");
        // Negative limits become 0, so a roundmax of -2 is stored as 0. A round time that is not
        // finite has already been read as 0.
        round->roundMax = std::max(0, readAttributeInt(*record, "roundmax"));
        round->roundTime = std::max(0.0f, readAttributeFloat(*record, "roundtime"));
        roundData.insertData(round->mode, round);
        // The table has one reward for its wins, whatever the record's mode: each record that has
        // the attribute overwrites it, and one without it leaves the earlier value.
        if (hasAttribute(*record, "reward")) {
            reward = readAttributeInt(*record, "reward");
        }
    }
    loadStageDocument(document);
    // The names come from the character table, so that table must be filled before this one loads;
    // otherwise the queue starts empty.
    loadAvataQueue();
    if (clearRecord.record == nullptr) {
        return;
    }
    // Without a saved record `cleared` keeps its initial false.
    if (const XMLColum* saved = pool->findSaveRecord(clearRecord.record)) {
        cleared = readAttributeBool(*saved, clearRecord.attribute);
    } else {
        pool->setLocalData(clearRecord.record, "");
    }
}

void StageInfo::saveGameData(InternalDataPool*)
{
    saveClearFlag();
}

void StageInfo::saveClearFlag() const
{
    InternalDataPool* pool = getDataPool();
    if (clearRecord.record != nullptr && pool != nullptr) {
        pool->getSaveRecord(clearRecord.record)->setAttributeValue(clearRecord.attribute, cleared);
    }
}

void StageInfo::requestAchivementArcade()
{
    // The flag is restored from the save record, so a mode cleared in an earlier session does not
    // report again.
    if (cleared) {
        return;
    }
    cleared = true;
    Tz_GameCenter::shared()->requestAcade(eTz_GameCenter_Type_Report, 100.0f);
    saveClearFlag();
}

void StageInfo::loadAvataQueue()
{
    // The old names go first, even when no character table is found below, so a refill never mixes
    // two runs.
    opponentQueue.allDeleteData();
    InternalDataPool* pool = getDataPool();
    auto* characters = pool != nullptr ? dynamic_cast<CharacterInfo*>(pool->getGameData(eInternalData_CharacterInfo))
                                       : nullptr;
    if (characters == nullptr) {
        return;
    }
    std::vector<std::string> names;
    for (const AvataDataInfo* character : characters->getAvatars()) {
        names.push_back(character->name);
    }
    // Fisher-Yates from the second name on.
    for (std::size_t p = 1; p < names.size(); ++p) {
        // j lies in 0..p, so a name may also stay where it is. With p = 2 and a random number of
        // 7, j is 7 % 3 = 1 and the names at 2 and 1 change places.
        const std::size_t j = static_cast<std::size_t>(pool->getRandom().next()) % (p + 1);
        std::swap(names[p], names[j]);
    }
    for (std::string& name : names) {
        opponentQueue.insertData(new std::string(std::move(name)));
    }
}

void StageInfo::takeOpponentFromQueue()
{
    // The hook runs before the pop, so a mode that refills here gets an opponent from the new
    // queue in the same call.
    if (opponentQueue.empty()) {
        queueEmptied();
    }
    // The popped string belongs to this method, which copies the name and frees it. A queue that
    // is still empty gives an empty opponent.
    std::string* front = opponentQueue.pop();
    currentOpponent = front != nullptr ? *front : std::string();
    delete front;
}

void StageInfo::takeQueuedOpponent(SI_StageUIInfo& message)
{
    message.mode = mode;
    // Counted before the message is filled, so the first fight after a start is number 1.
    battleCount += 1;
    takeOpponentFromQueue();
    message.opponentName = currentOpponent;
    message.stageNumber = battleCount;
}

void StageInfo::postCode(int tableID, int code)
{
    // Checked before the message is created, so nothing is allocated when there is no pool to
    // queue it in.
    InternalDataPool* pool = getDataPool();
    if (pool == nullptr) {
        return;
    }
    auto* message = new SI_Message(getRegisterID());
    message->code = code;
    message->addObserveID(tableID);
    pool->addSubjectInfo(message);
}

void StageInfo::takeOpponent(SI_StageUIInfo& message)
{
    message.mode = mode;
}

void StageInfo::fillMatchReward(SI_MatchReward& message) const
{
    message.battleCount = battleCount;
    message.score = winScore(50, battleCount);
}

int StageInfo::winScore(int perCount, int count) const
{
    // The sum is formed in long long so that a large count cannot overflow int before the clamp.
    // With 50 per fight, 3 fights and a reward of 100 it gives 250; a negative reward can lower
    // the result no further than 0.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(perCount) * count + reward, 0, INT_MAX));
}

void StageInfo::handleControl(const SI_Message& message)
{
    switch (message.code) {
    case kCodeModeStarted:
        active = true;
        // The queue is left alone here: it was shuffled at loading or at the last return to the
        // menu.
        battleCount = 0;
        break;
    case kCodeBattleWon:
        // Cleared before the hook runs, so a lost code arriving later cannot put a beaten opponent
        // back.
        currentOpponent.clear();
        battleWon();
        break;
    case kCodeBattleLost:
        // A loss undoes the last take. Losing fight 3 puts the name back at the front and sets the
        // count to 2, so the next take is fight 3 against the same opponent. Clearing the name
        // makes a second lost code do nothing.
        if (!currentOpponent.empty()) {
            opponentQueue.insertData(0, new std::string(currentOpponent));
            currentOpponent.clear();
            battleCount -= 1;
        }
        break;
    case kCodeBackToMenu:
        active = false;
        battleCount = 0;
        // A battle left half-way must not put its opponent back into the new queue.
        currentOpponent.clear();
        loadAvataQueue();
        break;
    default:
        break;
    }
}

void StageInfo::processObserve(SubjectInfo* info)
{
    // Handled before the `active` test, because the start code must reach a table that is still
    // inactive.
    if (info->kind == SI_Message::kKind) {
        handleControl(messageCast<SI_Message>(*info));
        return;
    }
    // The mode tables share these question kinds, so an inactive one must leave the message
    // untouched.
    if (!active) {
        return;
    }
    switch (info->kind) {
    case SI_StageUIInfo::kKind:
        takeOpponent(messageCast<SI_StageUIInfo>(*info));
        break;
    case SI_BattleInfo::kKind:
        fillBattle(messageCast<SI_BattleInfo>(*info), currentOpponent, battleCount, mode, getOpponentIndex());
        break;
    case SI_BattleCenterInfo::kKind:
        fillBattleCenter(messageCast<SI_BattleCenterInfo>(*info));
        break;
    case SI_SlotTableInfo::kKind:
        fillSlotTable(messageCast<SI_SlotTableInfo>(*info));
        break;
    case SI_RoundInfo::kKind:
        fillRound(messageCast<SI_RoundInfo>(*info));
        break;
    case SI_MatchUIInfo::kKind:
        messageCast<SI_MatchUIInfo>(*info).mode = mode;
        break;
    case SI_MatchReward::kKind:
        fillMatchReward(messageCast<SI_MatchReward>(*info));
        break;
    case SI_ReviverInfo::kKind:
        messageCast<SI_ReviverInfo>(*info).mode = mode;
        break;
    case SI_CheatInfo::kKind:
        messageCast<SI_CheatInfo>(*info).mode = mode;
        break;
    default:
        break;
    }
}

void StageInfo::fillBattleCenter(SI_BattleCenterInfo& message) const
{
    fillBattle(message, currentOpponent, battleCount, mode, getOpponentIndex());
    // Null when the file had no record for this mode, so the receiver has to check it.
    message.roundData = getRoundData(mode);
}

void StageInfo::fillSlotTable(SI_SlotTableInfo& message) const
{
    message.stageNumber = battleCount;
    message.mode = mode;
}

void StageInfo::fillRound(SI_RoundInfo& message) const
{
    message.battleCount = battleCount;
    message.mode = mode;
    message.roundData = getRoundData(mode);
}

} // namespace qv
