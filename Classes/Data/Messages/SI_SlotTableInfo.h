#pragma once

#include "Data/Records/SlotData.h"
#include "Kernel/MapWrap.h"
#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

class AvataDataInfo;

// The board's question when it is built: the block kinds and timings (from the slot table), the
// selected character, the fight count and the mode.
class SI_SlotTableInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x40003;

    explicit SI_SlotTableInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    AvataDataInfo* character = nullptr;  // not owned
    int stageNumber = 0;
    int mode = 0;
    float moveTime = 0.0f;
    float effectTime = 0.0f;
    MapWrap<int, SlotData> slots;  // deep copy owned by the message
};

} // namespace qv
