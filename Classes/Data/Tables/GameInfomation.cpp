/*
 * Keeps the player's money, hearts, unlocks, daily reward and store purchases in one save record
 * and answers the messages that ask about or change them. Loading takes a new player's values from
 * the data file, lays the save record over them and then adds the hearts refilled meanwhile. A
 * change of money during play sets the balance first, then saveAndSend writes the record and sends
 * the balances out. Hearts refill by a timer that updateObserve drives while it is running. A
 * store purchase is recorded, credited and finished in steps, so that a repeated delivery is not
 * paid again.
 */
#include "Data/Tables/GameInfomation.h"

#include "Data/Messages/SI_AddCubeInfo.h"
#include "Data/Messages/SI_AddGoldInfo.h"
#include "Data/Messages/SI_BattleCenterInfo.h"
#include "Data/Messages/SI_CampaignCharSelectUIInfo.h"
#include "Data/Messages/SI_CharacterUIInfo.h"
#include "Data/Messages/SI_CheatInfo.h"
#include "Data/Messages/SI_CoinShopUIInfo.h"
#include "Data/Messages/SI_GameMoenyInfo.h"
#include "Data/Messages/SI_HeartUIInfo.h"
#include "Data/Messages/SI_ItemShopUIInfo.h"
#include "Data/Messages/SI_MainMenuUIInfo.h"
#include "Data/Messages/SI_MatchUIInfo.h"
#include "Data/Messages/SI_QeustUIInfo.h"
#include "Data/Messages/SI_QuestReward.h"
#include "Data/Messages/SI_ReviverInfo.h"
#include "Data/Messages/SI_StageSelectUIInfo.h"
#include "Data/Messages/SI_StorePurchase.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/LocalDate.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLParser.h"
#include "Kernel/MakeString.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"

#include <algorithm>
#include <climits>

namespace qv {

namespace {

void readOffers(const XMLColum* list, VectorWrap<ShopDataInfo>& offers)
{
    if (list == nullptr) {
        return;
    }
    for (const XMLColum* child : *list) {
        if (child->getKind() != XMLColum::KIND_ELEMENT) {
            continue;
        }
        auto* offer = new ShopDataInfo;
        offer->priceText = readAttributeString(*child, "strbuyinfo");
        offer->price = readAttributeFloat(*child, "buyinfo");
        offer->count = std::max(0, readAttributeInt(*child, "count"));
        offer->countText = readAttributeString(*child, "count");
        offer->aid = readAttributeString(*child, "aid");
        offer->pid = readAttributeString(*child, "pid");
        offers.insertData(offer);
    }
}

constexpr const char* kStorePending = "storepending";
constexpr const char* kStoreCredited = "storecredited";

// `balance` + `amount` (not negative), stopping at the largest balance.
int saturatedSum(int balance, int amount)
{
    // Added in 64 bits because an int sum could overflow: 2147483640 + 100 gives 2147483647.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{balance} + amount, INT_MAX));
}

// The cubes and gold a message asks about, for the many questions that only want the balance.
template <typename Message>
void fillMoney(Message& message, int cube, int gold)
{
    message.cubes = cube;
    message.gold = gold;
}

} // namespace

GameInfomation::GameInfomation() : GameDataObserve(eInternalData_GameInfomation) {}

GameInfomation::~GameInfomation() = default;

// Needs the data pool to be set and the record to exist; loadGameData sees to both before its
// first call.
XMLColum* GameInfomation::record() const
{
    return getDataPool()->getSaveRecord(kRecord);
}

int GameInfomation::todayDayOfMonth() const
{
    return LocalDate(getDataPool()->getClock()).getDayOfMonth();
}

// --- Loading and saving -----------------------------------------------------------------------

void GameInfomation::loadGameData(InternalDataPool* pool)
{
    // Comes first, because record(), todayDayOfMonth() and loadHeart() reach the pool through
    // getDataPool().
    setDataPool(pool);
    readGameInformation(pool);
    if (pool->findSaveRecord(kRecord) == nullptr) {
        pool->setLocalData(kRecord, std::string());
    }
    readRecord(record());
    readStore(record());

    // Writes the bounded values back, so the record agrees with memory. loadHeart comes last: it
    // needs the heart limits, the saved count and the saved seconds.
    XMLColum* saved = record();
    saved->setAttributeValue("cube", cube);
    saved->setAttributeValue("gold", gold);
    saved->setAttributeValue("isstarcube", starCubeTaken);
    loadHeart(saved);
}

void GameInfomation::readGameInformation(InternalDataPool* pool)
{
    XMLParser document;
    const std::string path = pool->getResourcePathWithNationFolder() + kDataFile;
    if (document.loadFile(path) != XMLParser::LoadResult::Loaded) {
        logDataError("%s could not be read; the player record starts from nothing", path.c_str());
    }
    // A new player's values; a save record overrides them.
    if (const XMLColum* base = document.getColum("baseinfo")) {
        cube = std::max(0, readAttributeInt(*base, "cube"));
        gold = std::max(0, readAttributeInt(*base, "gold"));
        heartCount = std::max(0, readAttributeInt(*base, "heartcount"));
    }
    goldOffers.allDeleteData();
    cubeOffers.allDeleteData();
    readOffers(document.getColum("goldinfo"), goldOffers);
    readOffers(document.getColum("cubeinfo"), cubeOffers);
    if (const XMLColum* info = document.getColum("gameinfo")) {
        retryCube = std::max(0, readAttributeInt(*info, "retrycube"));
        starCube = std::max(0, readAttributeInt(*info, "starcube"));
        storeUrl = readAttributeString(*info, "appstore");
        magicCubeUrl = readAttributeString(*info, "magiccubeurl");
        heartMax = std::max(0, readAttributeInt(*info, "heartmax"));
        heartMinutes = readAttributeInt(*info, "hearttime");
        heartBuyCube = std::max(0, readAttributeInt(*info, "heartbuycube"));
    }
    // loadHeart divides by this value and updateHeartTime by a period made from it, so zero must
    // not get through.
    if (heartMinutes < 1) {
        logDataError("%s: hearttime %d is below one minute; a heart takes one minute", path.c_str(), heartMinutes);
        heartMinutes = 1;
    }
}

void GameInfomation::readRecord(XMLColum* saved)
{
    // Values from the save are bounded: a damaged or edited file never gives negative money or more
    // hearts than fit.
    cube = std::max(0, readAttributeInt(*saved, "cube", cube));
    gold = std::max(0, readAttributeInt(*saved, "gold", gold));
    heartCount = std::clamp(readAttributeInt(*saved, "heartcount", heartCount), 0, heartMax);
    starCubeTaken = readAttributeBool(*saved, "isstarcube");
    tutorialDone = readAttributeBool(*saved, "tutorial");
    campaignLock = readAttributeBool(*saved, "campaignlock");
    survivalLock = readAttributeBool(*saved, "surviverlock");
    campaignComplete = readAttributeBool(*saved, "campaigncomplain");
    survivalComplete = readAttributeBool(*saved, "survivercomplain");
    // Seconds already spent on the next heart, less than one full period: with 10 minutes a heart
    // the range is 0 to 599.
    savedSeconds = std::clamp(readAttributeInt(*saved, "heartdeltatime"), 0, heartMinutes * 60 - 1);

    const int today = todayDayOfMonth();
    const int recordedDay = readAttributeInt(*saved, "day");
    // A reward is due when a valid recorded day differs from today, such as 14 recorded and 15
    // today. A record without a day gives none, so a new player does not start with a reward.
    newDay = hasAttribute(*saved, "day") && recordedDay >= 1 && recordedDay <= 31 && recordedDay != today;
    day = today;
}

void GameInfomation::saveGameData(InternalDataPool* pool)
{
    pool->setLocalData(kRecord, "cube", cube);
    pool->setLocalData(kRecord, "gold", gold);
    pool->setLocalData(kRecord, "isstarcube", starCubeTaken);
    pool->setLocalData(kRecord, "tutorial", tutorialDone);
    pool->setLocalData(kRecord, "campaignlock", campaignLock);
    pool->setLocalData(kRecord, "surviverlock", survivalLock);
    pool->setLocalData(kRecord, "campaigncomplain", campaignComplete);
    pool->setLocalData(kRecord, "survivercomplain", survivalComplete);
    // Must come before the day is written: if midnight has passed since the last check, writing
    // today's day first would lose the reward.
    refreshNewDay();
    // While a reward is due the old day stays in the record, so a restart on the same day still
    // finds it unclaimed.
    if (!newDay) {
        day = todayDayOfMonth();
        pool->setLocalData(kRecord, "day", day);
    }
    // Time stamp, count and seconds are written together, because loadHeart adds the time since
    // the stamp to that count and those seconds.
    saveHeart(record());
    writeStore(record());
}

void GameInfomation::readStore(const XMLColum* saved)
{
    storePending.reset();
    creditedTransactions.clear();
    for (const XMLColum* child : *saved) {
        if (child->getKind() != XMLColum::KIND_ELEMENT) {
            continue;
        }
        if (child->getName() == kStoreCredited) {
            const std::string id = readAttributeString(*child, "id");
            if (!id.empty()) {
                creditedTransactions.insert(id);
            }
        } else if (child->getName() == kStorePending) {
            StorePending pending;
            pending.aid = readAttributeString(*child, "aid");
            pending.pid = readAttributeString(*child, "pid");
            pending.count = std::max(0, readAttributeInt(*child, "count"));
            pending.transactionID = readAttributeString(*child, "transaction");
            bool known = false;
            // Whether it is gold or cubes is not stored but worked out again from the product id.
            // A waiting purchase of neither kind, or without an aid, is dropped.
            pending.gold = isGoldProduct(pending.pid, &known);
            if (known && !pending.aid.empty()) {
                storePending = pending;
            }
        }
    }
}

void GameInfomation::writeStore(XMLColum* saved) const
{
    // Old elements go before new ones are added; otherwise each save would repeat them. The loop
    // is needed because each transaction has an element of its own.
    saved->deleteColum(kStorePending);
    while (saved->getColum(kStoreCredited) != nullptr) {
        saved->deleteColum(kStoreCredited);
    }
    if (storePending) {
        auto* child = new XMLColum(saved, kStorePending, "");
        child->setAttributeValue("aid", storePending->aid);
        child->setAttributeValue("pid", storePending->pid);
        child->setAttributeValue("count", storePending->count);
        child->setAttributeValue("transaction", storePending->transactionID);
        saved->insertData(child);
    }
    for (const std::string& id : creditedTransactions) {
        auto* child = new XMLColum(saved, kStoreCredited, "");
        child->setAttributeValue("id", id);
        saved->insertData(child);
    }
}

// Decides by the part after the last dot: of "shop.gold.cube10" it looks at "cube10", which is
// cubes. Without a dot the whole id counts, and gold wins if both words occur. `known` is false
// when neither does.
bool GameInfomation::isGoldProduct(const std::string& pid, bool* known)
{
    const std::size_t dot = pid.rfind('.');
    const std::string last = dot == std::string::npos ? pid : pid.substr(dot + 1);
    const bool gold = last.find("gold") != std::string::npos;
    *known = gold || last.find("cube") != std::string::npos;
    return gold;
}

void GameInfomation::settleStorePurchase(SI_StorePurchase& message)
{
    using Step = SI_StorePurchase::Step;
    message.success = false;
    message.alreadyCredited = false;
    switch (message.step) {
    case Step::Begin: {
        bool known = false;
        const bool gold = isGoldProduct(message.pid, &known);
        if (!known || message.aid.empty() || message.count < 0) {
            logDataError("a store purchase of %s was refused: it is neither gold nor cubes", message.pid.c_str());
            return;
        }
        // One purchase waits at a time. A newer one replaces a record the store never answered:
        // credited transactions are remembered apart, so nothing can be paid twice for it.
        storePending = StorePending{message.aid, message.pid, message.count, gold, std::string()};
        message.gold = gold;
        message.success = true;
        saveAndSend();
        return;
    }
    case Step::Credit:
        // An empty id marks a waiting purchase as not yet credited, so a credit has to bring a
        // real one.
        if (message.transactionID.empty()) {
            return;
        }
        // Tested before the waiting record: a purchase delivered again after Finished has no
        // waiting record left, but its id is still remembered.
        if (creditedTransactions.count(message.transactionID) != 0) {
            message.alreadyCredited = true;
            return;
        }
        if (!storePending || !storePending->transactionID.empty() || storePending->aid != message.aid ||
            storePending->pid != message.pid) {
            logDataError("a store purchase of %s was not credited: it is not the purchase waiting",
                         message.pid.c_str());
            return;
        }
        (storePending->gold ? gold : cube) = saturatedSum(storePending->gold ? gold : cube, storePending->count);
        creditedTransactions.insert(message.transactionID);
        // The record now counts as paid and stays until Finished, so after a restart Waiting can
        // still tell what is left to finish.
        storePending->transactionID = message.transactionID;
        message.count = storePending->count;
        message.gold = storePending->gold;
        message.success = true;
        // Credit, transaction and waiting record go into the file in one write, before the store
        // is told to finish.
        saveAndSend();
        return;
    case Step::Finished:
        // The id stays in creditedTransactions after the waiting record is gone, which keeps a
        // later repeat from being paid.
        if (storePending && storePending->transactionID == message.transactionID) {
            storePending.reset();
            message.success = true;
            saveAndSend();
        }
        return;
    case Step::Failed:
        // Drops a purchase that was not credited; a paid one has an id and must wait for Finished.
        if (storePending && storePending->transactionID.empty() && storePending->aid == message.aid &&
            storePending->pid == message.pid) {
            storePending.reset();
            message.success = true;
            saveAndSend();
        }
        return;
    case Step::Waiting:
        // Changes nothing in the table. An empty transactionID in the answer means not credited
        // yet, a filled one means paid but not finished.
        if (storePending) {
            message.aid = storePending->aid;
            message.pid = storePending->pid;
            message.count = storePending->count;
            message.gold = storePending->gold;
            message.transactionID = storePending->transactionID;
            message.success = true;
        }
        return;
    }
}

void GameInfomation::refreshNewDay()
{
    // Raises the flag but does not lower it; claiming the daily reward does that.
    if (!newDay) {
        newDay = day != todayDayOfMonth();
    }
}

void GameInfomation::saveAndSend()
{
    InternalDataPool* pool = getDataPool();
    // The burst encloses the whole save, so the many single values are written out together.
    pool->beginSaveBurst();
    saveGameData(pool);
    pool->endSaveBurst();
    requestSendGameMoeny();
}

// --- Money ------------------------------------------------------------------------------------

bool GameInfomation::spend(int& balance, int price)
{
    // A negative price would add money. A price equal to the balance is allowed and leaves 0.
    if (price < 0 || price > balance) {
        return false;
    }
    balance -= price;
    saveAndSend();
    return true;
}

bool GameInfomation::credit(int& balance, int amount)
{
    if (amount < 0) {
        logDataError("a credit of %d was refused: credits are never negative", amount);
        return false;
    }
    balance = saturatedSum(balance, amount);
    saveAndSend();
    return true;
}

bool GameInfomation::change(int& balance, int amount)
{
    // An amount of -30 becomes a price of 30. INT_MIN has no positive counterpart in an int, so it
    // is raised to -INT_MAX before the sign is turned.
    return amount < 0 ? spend(balance, -std::max(amount, -INT_MAX)) : credit(balance, amount);
}

bool GameInfomation::spendGold(int price) { return spend(gold, price); }
bool GameInfomation::spendCube(int price) { return spend(cube, price); }
bool GameInfomation::addGold(int amount) { return credit(gold, amount); }
bool GameInfomation::addCube(int amount) { return credit(cube, amount); }

// --- Hearts -----------------------------------------------------------------------------------

void GameInfomation::startHeartTime()
{
    heartCount = std::max(heartCount, 0);
    // heartSeconds is left alone here, so spending a second heart does not throw away the progress
    // towards the next one. At the maximum the progress is cleared, and a later start counts from
    // zero.
    if (heartCount < heartMax) {
        heartTimerRunning = true;
    } else {
        heartCount = heartMax;
        heartTimerRunning = false;
        heartSeconds = 0.0f;
        broadcastClock = 0.0f;
    }
}

void GameInfomation::stopHeartTime()
{
    // Starts or stops the timer as the count demands, then records the hearts. Below the maximum
    // the timer keeps running.
    startHeartTime();
    saveHeart(record());
}

void GameInfomation::addHeartCount(int n)
{
    // The 64-bit sum and the clamp avoid overflow; startHeartTime then brings the count into 0 to
    // heartMax, so 2 and -5 give 0.
    heartCount = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{heartCount} + n, INT_MIN, INT_MAX));
    stopHeartTime();
}

void GameInfomation::loadHeart(XMLColum* saved)
{
    const GameClock& clock = getDataPool()->getClock();
    const LocalDate now(clock);
    // Real minutes since the hearts were saved, from epoch values: month and year ends count as
    // they are, and a clock moved back refills nothing and takes nothing away. A missing or
    // unreadable time stamp refills nothing.
    std::int64_t minutes = 0;
    LocalDate savedAt(clock);
    if (savedAt.str_to_datetime(clock, readAttributeString(*saved, "hearttime"))) {
        minutes = std::max<std::int64_t>(0, now.getEpochSeconds() / 60 - savedAt.getEpochSeconds() / 60);
    }
    if (heartCount < heartMax) {
        // With 10 minutes a heart, 1 heart, a maximum of 5 and 25 minutes gone, 2 hearts are added
        // to make 3.
        heartCount = static_cast<int>(std::min<std::int64_t>(heartCount + minutes / heartMinutes, heartMax));
    }
    broadcastClock = 0.0f;
    if (heartCount < heartMax) {
        heartTimerRunning = true;
        // The 5 minutes left over in that example give 300 seconds, and 40 saved seconds make 340.
        // The sum can exceed one period, as 9 minutes and 599 seconds do; the next updateHeartTime
        // turns that into a heart.
        heartSeconds = static_cast<float>((minutes % heartMinutes) * 60 + savedSeconds);
    } else {
        heartCount = heartMax;
        heartTimerRunning = false;
        heartSeconds = 0.0f;
        savedSeconds = 0;
    }
}

void GameInfomation::saveHeart(XMLColum* saved)
{
    saved->setAttributeValue("hearttime", LocalDate(getDataPool()->getClock()).toText());
    saved->setAttributeValue("heartcount", heartCount);
    savedSeconds = static_cast<int>(heartSeconds);
    saved->setAttributeValue("heartdeltatime", savedSeconds);
}

int GameInfomation::updateObserve(float dt)
{
    if (heartTimerRunning) {
        // A negative step counts as zero, so the refill does not run backwards.
        updateHeartTime(std::max(dt, 0.0f));
    }
    return 0;
}

void GameInfomation::updateHeartTime(float dt)
{
    heartSeconds += dt;
    if (heartCount >= heartMax) {
        stopHeartTime();
        requestSendGameMoeny();
        return;
    }
    const float period = static_cast<float>(heartMinutes) * 60.0f;
    if (heartSeconds >= period) {
        // A long step may bring several hearts: 1300 seconds at a period of 600 give 2 and leave
        // 100. The lower bound of 0 catches rounding.
        const int refilled = static_cast<int>(heartSeconds / period);
        heartCount = std::min(saturatedSum(heartCount, refilled), heartMax);
        heartSeconds = std::max(0.0f, heartSeconds - static_cast<float>(refilled) * period);
        // Records the new count with a new time stamp, and ends the timer if the hearts are now
        // full.
        stopHeartTime();
    }
    broadcastClock += dt;
    // The message carries the countdown text, so it goes out about once a second instead of at
    // each update.
    if (broadcastClock >= 1.0f) {
        requestSendGameMoeny();
        broadcastClock = 0.0f;
    }
}

std::string GameInfomation::getRefillText() const
{
    if (!heartTimerRunning) {
        return {};
    }
    // At 10 minutes a heart and 340 seconds gone, 260 are left: "04:20". heartSeconds may exceed
    // the period after loadHeart, hence the bound at 0.
    const int left = std::max(0, static_cast<int>(static_cast<float>(heartMinutes) * 60.0f - heartSeconds));
    return _fnMakeString("%.2d:%.2d", left / 60, left % 60);
}

void GameInfomation::requestSendGameMoeny()
{
    InternalDataPool* pool = getDataPool();
    DataMessageOutput& output = pool->getOutput();
    const std::string refillText = getRefillText();
    // Each pool is handed a message object of its own; the refill text is made once, so both carry
    // the same time.
    for (bool toScenes : {true, false}) {
        auto* message = new SI_GameMoenyInfo(pool->getRegisterID());
        message->cube = cube;
        message->gold = gold;
        message->heartCount = heartCount;
        message->heartsFull = !heartTimerRunning;
        message->refillText = refillText;
        if (toScenes) {
            output.postToScenePool(message);
        } else {
            output.postToCommandPool(message);
        }
    }
}

// --- Messages ---------------------------------------------------------------------------------

void GameInfomation::processObserve(SubjectInfo* info)
{
    // Answers are written into the message received. Requests that are told apart by a code arrive
    // as SI_Message and go to handleCode.
    switch (info->kind) {
    case SI_Message::kKind:
        handleCode(messageCast<SI_Message>(*info));
        break;
    case SI_MainMenuUIInfo::kKind:
        answerMainMenu(messageCast<SI_MainMenuUIInfo>(*info));
        break;
    case SI_CharacterUIInfo::kKind:
        answerMoneyScreen(messageCast<SI_CharacterUIInfo>(*info));
        break;
    case SI_BattleCenterInfo::kKind:
        messageCast<SI_BattleCenterInfo>(*info).tutorialDone = tutorialDone ? 1 : 0;
        break;
    case SI_MatchUIInfo::kKind:
        answerMatchUI(messageCast<SI_MatchUIInfo>(*info));
        break;
    case SI_QeustUIInfo::kKind:
        messageCast<SI_QeustUIInfo>(*info).cubes = cube;
        break;
    case SI_ReviverInfo::kKind:
        answerReviver(messageCast<SI_ReviverInfo>(*info));
        break;
    case SI_CheatInfo::kKind:
        answerCheat(messageCast<SI_CheatInfo>(*info));
        break;
    case SI_StageSelectUIInfo::kKind:
        answerMoneyScreen(messageCast<SI_StageSelectUIInfo>(*info));
        break;
    case SI_CampaignCharSelectUIInfo::kKind:
        answerMoneyScreen(messageCast<SI_CampaignCharSelectUIInfo>(*info));
        break;
    case SI_GameMoenyInfo::kKind:
        answerMoney(messageCast<SI_GameMoenyInfo>(*info));
        break;
    case SI_QuestReward::kKind:
        payQuestReward(messageCast<SI_QuestReward>(*info));
        break;
    case SI_AddGoldInfo::kKind:
        addGold(messageCast<SI_AddGoldInfo>(*info));
        break;
    case SI_AddCubeInfo::kKind:
        addCube(messageCast<SI_AddCubeInfo>(*info));
        break;
    case SI_ItemShopUIInfo::kKind:
        fillMoney(messageCast<SI_ItemShopUIInfo>(*info), cube, gold);
        break;
    case SI_StorePurchase::kKind:
        answerStorePurchase(messageCast<SI_StorePurchase>(*info));
        break;
    case SI_CoinShopUIInfo::kKind:
        answerCoinShop(messageCast<SI_CoinShopUIInfo>(*info));
        break;
    case SI_HeartUIInfo::kKind:
        answerHeartUI(messageCast<SI_HeartUIInfo>(*info));
        break;
    default:
        break;
    }
}

void GameInfomation::answerMainMenu(SI_MainMenuUIInfo& message)
{
    // Midnight may have passed since loading, so the flag is brought up to date before it is
    // reported.
    refreshNewDay();
    ++menuVisits;
    fillMoney(message, cube, gold);
    message.heartCount = heartCount;
    message.heartsFull = !heartTimerRunning;
    // campaignLock and survivalLock are true once the mode is open: the unlock codes set them.
    message.campaignUnlocked = campaignLock;
    message.survivalUnlocked = survivalLock;
    message.campaignComplete = campaignComplete;
    message.survivalComplete = survivalComplete;
    message.newDay = newDay;
    message.starCube = starCube;
    message.storeUrl = storeUrl;
    message.magicCubeUrl = magicCubeUrl;
    // menuVisits also grows with each match screen, so the offer appears when the shared count
    // stands at 5, 10, 15 and so on at a main menu question.
    message.offerStarCube = !starCubeTaken && menuVisits % 5 == 0;
    requestSendGameMoeny();
}

// For screens whose message has cubes and gold. The broadcast that follows brings the hearts and
// refill time, which are not filled in here.
template <typename Screen>
void GameInfomation::answerMoneyScreen(Screen& message)
{
    fillMoney(message, cube, gold);
    requestSendGameMoeny();
}

void GameInfomation::answerMatchUI(SI_MatchUIInfo& message)
{
    fillMoney(message, cube, gold);
    message.retryPrice = retryCube;
    message.hearts = heartCount;
    ++menuVisits;
}

void GameInfomation::answerReviver(SI_ReviverInfo& message)
{
    fillMoney(message, cube, gold);
    message.cubeOffer = getFirstCubeOffer();
}

void GameInfomation::answerCheat(SI_CheatInfo& message)
{
    fillMoney(message, cube, gold);
    message.coinShopValue = getFirstCubeOffer();
}

void GameInfomation::answerMoney(SI_GameMoenyInfo& message)
{
    // The values sent are overwritten below, so the sender gets the real balances back.
    if (message.write) {
        logDataError("a balance sent to the player record was ignored: money changes by amounts only");
    }
    message.cube = cube;
    message.gold = gold;
    message.heartCount = heartCount;
    message.heartsFull = !heartTimerRunning;
    message.refillText = getRefillText();
}

void GameInfomation::payQuestReward(SI_QuestReward& message)
{
    // Only a reward the quest table has checked is paid, so a repeated message pays nothing.
    if (message.verified && message.cube >= 0 && message.gold >= 0) {
        // Both balances change before one save. Two calls of credit() would save in between, with
        // half of the reward in the record.
        cube = saturatedSum(cube, message.cube);
        gold = saturatedSum(gold, message.gold);
        message.verified = false;
        message.successMsg();
        saveAndSend();
    }
}

void GameInfomation::addGold(SI_AddGoldInfo& message)
{
    // goldAfter is filled on a refusal too, so the sender sees the balance that did not suffice.
    message.success = change(gold, message.gold);
    message.goldAfter = gold;
    if (message.success) {
        message.successMsg();
    }
}

void GameInfomation::addCube(SI_AddCubeInfo& message)
{
    message.success = change(cube, message.cube);
    message.cubeAfter = cube;
    if (message.success) {
        message.successMsg();
    }
}

void GameInfomation::answerStorePurchase(SI_StorePurchase& message)
{
    settleStorePurchase(message);
    if (message.success || message.alreadyCredited) {
        message.successMsg();
    }
}

void GameInfomation::answerCoinShop(SI_CoinShopUIInfo& message)
{
    fillMoney(message, cube, gold);
    message.goldOffers.assign(goldOffers.begin(), goldOffers.end());
    message.cubeOffers.assign(cubeOffers.begin(), cubeOffers.end());
}

void GameInfomation::answerHeartUI(SI_HeartUIInfo& message)
{
    fillMoney(message, cube, gold);
    message.refillPrice = heartBuyCube;
    message.cubeOffer = nullptr;
    // Reports the last offer in list order that covers the refill price by itself, or null if none
    // does: counts of 10, 50 and 100 at a price of 30 give the one of 100.
    for (const ShopDataInfo* offer : cubeOffers) {
        if (offer->count >= heartBuyCube) {
            message.cubeOffer = offer;
        }
    }
    requestSendGameMoeny();
}

void GameInfomation::handleCode(SI_Message& message)
{
    switch (message.code) {
    case kCodeStarCube:
        // Paid once: a second request (a double tap, a repeated message) finds it taken.
        if (!starCubeTaken) {
            cube = saturatedSum(cube, starCube);
            starCubeTaken = true;
            message.successMsg();
            saveAndSend();
        }
        break;
    case kCodeHeartRefill:
        // The refill and its price are one operation: nothing is charged when the hearts are full
        // or the cubes do not suffice.
        if (heartCount < heartMax && heartBuyCube <= cube) {
            cube -= heartBuyCube;
            heartCount = heartMax;
            // Finds the hearts full, so it ends the timer and clears the progress towards the next
            // heart.
            stopHeartTime();
            message.successMsg();
            saveAndSend();
        }
        break;
    case kCodeHeartSpend:
        // Judged before the count goes down. With no heart left the count falls to -1 and
        // startHeartTime puts it back to 0, without the message being marked.
        if (heartCount > 0) {
            message.successMsg();
        }
        --heartCount;
        startHeartTime();
        saveAndSend();
        break;
    case kCodeBattleWon:
        // A full set gains nothing, since the count is limited to heartMax.
        addHeartCount(1);
        saveAndSend();
        break;
    case kCodeTutorialDone:
        tutorialDone = true;
        saveAndSend();
        break;
    case kCodeForeground: {
        // Starts again from the recorded count and seconds, not those in memory: loadHeart adds
        // the whole time since the stamp, so progress made in memory after it would be counted
        // twice.
        XMLColum* saved = record();
        heartCount = std::clamp(readAttributeInt(*saved, "heartcount", heartCount), 0, heartMax);
        savedSeconds = std::clamp(readAttributeInt(*saved, "heartdeltatime"), 0, heartMinutes * 60 - 1);
        refreshNewDay();
        loadHeart(saved);
        requestSendGameMoeny();
        break;
    }
    case kCodeCampaignUnlock:
        campaignLock = true;
        saveAndSend();
        break;
    case kCodeSurvivalUnlock:
        survivalLock = true;
        saveAndSend();
        break;
    case kCodeDailyReward:
        // Paid once a day: only while a reward is due.
        if (newDay) {
            cube = saturatedSum(cube, 1);
            // Flag and day must both be set before saving: saveGameData writes the day only when
            // no reward is due, and its refreshNewDay would raise the flag again if `day` were not
            // today.
            newDay = false;
            day = todayDayOfMonth();
            message.successMsg();
            saveAndSend();
        }
        break;
    default:
        break;
    }
}

} // namespace qv
