#pragma once

#include "Data/Pool/GameDataObserve.h"
#include "Data/Records/SlotData.h"
#include "Kernel/MapWrap.h"

namespace qv {

// The slot table (table 9): the board's timings, the price of the attack-plus block and the four
// block kinds with their pictures, read from slotinfo.sm. Read-only; it answers the board's and
// the battle's questions with copies of what it holds. Owned by the data pool.
class SlotInfo : public GameDataObserve {
public:
    static constexpr const char* kDataFile = "slotinfo.sm";

    SlotInfo();

    void loadGameData(InternalDataPool* pool) override;
    void saveGameData(InternalDataPool*) override {}
    void processObserve(SubjectInfo* info) override;

    float getMoveTime() const { return moveTime; }
    float getEffectTime() const { return effectTime; }
    int getCheatCube() const { return cheatCube; }
    const MapWrap<int, SlotData>& getSlots() const { return slots; }
    // Deep copies of the block kinds into `into` (a message's own map).
    void copySlots(MapWrap<int, SlotData>& into) const;

private:
    float moveTime = 0.0f;       // seconds of a swap
    float effectTime = 0.0f;     // seconds of a removal flash
    MapWrap<int, SlotData> slots; // by block kind
    int cheatCube = 0;           // cube price of the attack-plus block
};

} // namespace qv
