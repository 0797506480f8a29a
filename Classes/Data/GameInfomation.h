#pragma once

#include "Data/GameDataObserve.h"
#include "Data/ShopDataInfo.h"
#include "Kernel/VectorWrap.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace qv {

class SI_Message;
class SI_StorePurchase;
class XMLColum;

// The player record (table 1): gold and cubes, the hearts that are spent to play and refill over
// time, the daily reward and the star cube, the tutorial, unlock and completion flags, and the
// coin-shop offers. Defaults and prices come from gameinformation.sm, the player's values from the
// save record `gameinfomation`. Owned by the data pool.
//
// Money changes only here, through checked operations: a spend larger than the balance is
// refused, a credit stops at the largest balance, and every change is saved and broadcast. Other
// tables that charge for something call these operations; screens never set a balance.
//
// Store purchases are settled here too (SI_StorePurchase): the purchase waiting for the store is
// kept in the save (child `storepending` of the record) from before the store is asked until the
// store has been told it is finished, and every credited store transaction is remembered (children
// `storecredited`), so a purchase is credited once, only for the product asked for, and a crash at
// any step neither loses it nor pays it twice.
class GameInfomation : public GameDataObserve {
public:
    static constexpr const char* kRecord = "gameinfomation";
    static constexpr const char* kDataFile = "gameinformation.sm";

    // Control codes of SI_Message this table handles.
    static constexpr int kCodeStarCube = 0x200000d;
    static constexpr int kCodeHeartRefill = 0x200000e;
    static constexpr int kCodeHeartSpend = 0x200000f;
    static constexpr int kCodeBattleWon = 0x2000010;
    static constexpr int kCodeTutorialDone = 0x2000011;
    static constexpr int kCodeForeground = 0x2000012;
    static constexpr int kCodeCampaignUnlock = 0x2000013;
    static constexpr int kCodeSurvivalUnlock = 0x2000014;
    static constexpr int kCodeDailyReward = 0x2000017;

    GameInfomation();
    ~GameInfomation() override;

    void loadGameData(InternalDataPool* pool) override;
    void saveGameData(InternalDataPool* pool) override;
    int updateObserve(float dt) override;
    void processObserve(SubjectInfo* info) override;

    // --- Money (each saves and broadcasts on success) -------------------------------------------
    // Takes `price` from the balance; false, and nothing taken, when the price is negative or
    // larger than the balance.
    bool spendGold(int price);
    bool spendCube(int price);
    // Adds `amount`, stopping at the largest balance; false, and nothing added, for a negative
    // amount.
    bool addGold(int amount);
    bool addCube(int amount);
    int getGold() const { return gold; }
    int getCube() const { return cube; }
    const ShopDataInfo* getFirstCubeOffer() const { return cubeOffers.getData(0); }
    // Whether a store product id names gold (else cubes, or nothing: false with `known` false),
    // by the segment after its last '.'.
    static bool isGoldProduct(const std::string& pid, bool* known);

    // --- Hearts ---------------------------------------------------------------------------------
    void startHeartTime();
    // As startHeartTime, then the heart state goes into the save record. The timer keeps running
    // while hearts are missing.
    void stopHeartTime();
    void addHeartCount(int n);
    // The hearts refilled while the game was not running, from the record's time stamp.
    void loadHeart(XMLColum* record);
    // The heart state into the record (written with the next save).
    void saveHeart(XMLColum* record);
    // Sends the money and heart state to the command processes and the scenes.
    void requestSendGameMoeny();

    int getHeartCount() const { return heartCount; }
    int getHeartMax() const { return heartMax; }
    // Minutes per heart.
    int getHeartMinutes() const { return heartMinutes; }
    bool isHeartTimerRunning() const { return heartTimerRunning; }
    float getHeartSeconds() const { return heartSeconds; }
    // Minutes and seconds until the next heart ("28:20"); empty when the hearts are full.
    std::string getRefillText() const;
    bool isNewDay() const { return newDay; }
    bool isStarCubeTaken() const { return starCubeTaken; }
    int getStarCube() const { return starCube; }
    bool isTutorialDone() const { return tutorialDone; }
    // Survival opens once campaign map 10 is cleared.
    bool isSurvivalUnlocked() const { return survivalLock; }

private:
    void readGameInformation(InternalDataPool* pool);
    void readRecord(XMLColum* record);
    void handleCode(SI_Message& message);
    void updateHeartTime(float dt);
    int todayDayOfMonth() const;
    // Recomputes whether a daily reward is due: once due it stays due until taken.
    void refreshNewDay();
    // Saves the whole record as one write, and broadcasts.
    void saveAndSend();
    bool spend(int& balance, int price);
    bool credit(int& balance, int amount);
    // A credit, or for a negative amount a spend.
    bool change(int& balance, int amount);
    XMLColum* record() const;
    void settleStorePurchase(SI_StorePurchase& message);
    void readStore(const XMLColum* record);
    void writeStore(XMLColum* record) const;

    int cube = 0;
    int gold = 0;
    VectorWrap<ShopDataInfo> goldOffers;
    VectorWrap<ShopDataInfo> cubeOffers;
    int retryCube = 0;
    int starCube = 0;
    std::string storeUrl;
    std::string magicCubeUrl;
    int menuVisits = 0;          // main-menu and battle-screen queries
    int day = 0;                 // the day of the month last recorded
    bool newDay = false;         // a daily reward is due
    bool heartTimerRunning = false;
    int heartMax = 0;
    int heartCount = 0;
    int heartMinutes = 1;        // minutes per heart, at least 1
    int heartBuyCube = 0;        // cube price of a full refill
    int savedSeconds = 0;        // seconds into the current refill when last saved
    float heartSeconds = 0.0f;   // seconds into the current refill
    float broadcastClock = 0.0f; // seconds since the last periodic broadcast
    bool starCubeTaken = false;
    bool tutorialDone = false;
    bool campaignLock = false;   // true: the campaign is unlocked
    bool survivalLock = false;   // true: survival is unlocked
    bool campaignComplete = false;
    bool survivalComplete = false;

    // The coin-shop purchase waiting for the store, until it is settled.
    struct StorePending {
        std::string aid;
        std::string pid;
        int count = 0;
        bool gold = false;
        std::string transactionID;   // set once credited, until the store has been told
    };
    std::optional<StorePending> storePending;
    std::set<std::string> creditedTransactions;
};

} // namespace qv
