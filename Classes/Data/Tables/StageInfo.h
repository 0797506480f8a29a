#pragma once

#include "Data/Pool/GameDataObserve.h"
#include "Data/Records/RoundDataInfo.h"
#include "Kernel/MapWrap.h"
#include "Kernel/VectorWrap.h"

#include <string>

namespace qv {

class SI_BattleCenterInfo;
class SI_MatchReward;
class SI_Message;
class SI_RoundInfo;
class SI_SlotTableInfo;
class SI_StageUIInfo;
class SubjectInfo;
class XMLParser;

// The base of the four mode tables (arcade, survival, multiplayer, campaign). A mode table is
// inactive until the main menu starts its mode; while active it answers the battle's questions
// with its mode, the mode's round settings, the opponent and the fight count, and it reacts to
// the end of each battle. Modes that fight a row of opponents keep a shuffled queue of every
// character's name.
class StageInfo : public GameDataObserve {
public:
    // Game modes.
    static constexpr int MODE_ARCADE = 1;
    static constexpr int MODE_SURVIVAL = 2;
    static constexpr int MODE_MULTIPLAY = 3;
    static constexpr int MODE_CAMPAIGN = 4;

    // Where a mode keeps whether it was cleared: an attribute of its own save record.
    struct ClearRecord {
        const char* record;      // null: the mode keeps none
        const char* attribute;
    };

    StageInfo(int tableID, int mode, ClearRecord clearRecord = {nullptr, nullptr});
    ~StageInfo() override { destroyStageInfo(); }

    virtual void initStageInfo() {}
    virtual void destroyStageInfo() {}

    // Reads the mode records of stageinfo.sm, fills the opponent queue and reads the clear flag.
    void loadGameData(InternalDataPool* pool) override;
    // Writes the clear flag into its record; the pool's next save writes the file.
    void saveGameData(InternalDataPool* pool) override;
    void processObserve(SubjectInfo* info) override;

    // Refills the queue with every character's name, shuffled.
    void loadAvataQueue();

    int getMode() const { return mode; }
    bool isActive() const { return active; }
    int getBattleCount() const { return battleCount; }
    const std::string& getCurrentOpponent() const { return currentOpponent; }
    const VectorWrap<std::string>& getOpponentQueue() const { return opponentQueue; }
    // The round settings of a mode, or null when stageinfo.sm has none for it.
    RoundDataInfo* getRoundData(int forMode) const { return roundData.getData(forMode); }
    int getReward() const { return reward; }
    bool isCleared() const { return cleared; }

protected:
    // What the mode does with the versus screen's question: by default nothing but the mode.
    virtual void takeOpponent(SI_StageUIInfo& message);
    // The opponent's character index for battle questions, or -1 when it is named instead.
    virtual int getOpponentIndex() const { return -1; }
    // A battle was won.
    virtual void battleWon() {}
    // The gold of a win: the fight count times 50 plus the reward, unless the mode pays otherwise.
    virtual void fillMatchReward(SI_MatchReward& message) const;
    // The queue ran dry while taking the next opponent.
    virtual void queueEmptied() {}
    // Reads the mode's own parts of stageinfo.sm (the campaign's maps).
    virtual void loadStageDocument(const XMLParser&) {}

    // Takes the front name of the queue as the current opponent (empty when there is none), after
    // `queueEmptied` had its chance to refill an empty queue.
    void takeOpponentFromQueue();
    // The next fight of a queue mode: one more fight, the next opponent, both into the message.
    void takeQueuedOpponent(SI_StageUIInfo& message);
    // Records the mode cleared, once: the flag, the game centre and the save record.
    void requestAchivementArcade();
    // Queues a control message with `code` to data table `tableID`.
    void postCode(int tableID, int code);
    // The gold of a win: `perCount` gold for each of `count`, plus the reward (0 .. INT_MAX).
    int winScore(int perCount, int count) const;
    void handleControl(const SI_Message& message);

    VectorWrap<std::string> opponentQueue;     // character names, front first
    MapWrap<int, RoundDataInfo> roundData;     // by mode
    std::string currentOpponent;               // empty when there is none
    int battleCount = 0;
    bool active = false;
    int reward = 0;                            // of the last mode record of the file

private:
    void saveClearFlag() const;
    void fillBattleCenter(SI_BattleCenterInfo& message) const;
    void fillSlotTable(SI_SlotTableInfo& message) const;
    void fillRound(SI_RoundInfo& message) const;

    const int mode;
    const ClearRecord clearRecord;
    bool cleared = false;
};

} // namespace qv
