#pragma once

#include "Kernel/Observe.h"
#include "Kernel/Register.h"

namespace qv {

class InternalDataPool;

// The ids of the data tables: each is the table's observer id in the data pool, which messages
// name to address it.
enum InternalData_Observe : int {
    eInternalData_GameInfomation = 1,
    eInternalData_CharacterInfo = 2,
    eInternalData_SoundInfo = 3,
    eInternalData_ArcadeInfo = 4,
    eInternalData_SurvivalInfo = 5,
    eInternalData_CampaignInfo = 6,
    eInternalData_MultiPlayInfo = 7,
    eInternalData_ItemInfo = 8,
    eInternalData_SlotInfo = 9,
    eInternalData_QuestInfo = 10,
};

// A data table: it reads its packaged data file and its save records when the data pool loads it,
// answers the data messages addressed to it, and writes its records back when asked to save.
// Owned by the data pool, which attaches it as an observer under its table id.
class GameDataObserve : public Register, public Observe {
public:
    explicit GameDataObserve(int tableID);
    ~GameDataObserve() override;

    virtual void initGameDataObserve() {}
    virtual void destroyGameDataObserve() {}
    int updateObserve(float) override { return 0; }
    void processObserve(SubjectInfo*) override {}
    // Reads the table's data file and its save records (the pool is also `getDataPool()`).
    virtual void loadGameData(InternalDataPool* pool) = 0;
    // Writes the table's save records through the pool's `setLocalData`.
    virtual void saveGameData(InternalDataPool* pool) = 0;

    // The pool that owns the table; set before the table is loaded.
    InternalDataPool* getDataPool() const { return dataPool; }
    void setDataPool(InternalDataPool* pool) { dataPool = pool; }

private:
    InternalDataPool* dataPool = nullptr;
};

} // namespace qv
