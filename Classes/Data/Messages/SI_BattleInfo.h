#pragma once

#include "Data/Messages/SI_BattleCharacterInfo.h"
#include "Data/Records/SlotData.h"
#include "Kernel/MapWrap.h"

namespace qv {

// The battle control's question at the start of a battle: the characters, the mode and fight count,
// the block kinds and both sides' hit points.
class SI_BattleInfo : public SI_BattleCharacterInfo {
public:
    static constexpr int kKind = 0x40001;

    explicit SI_BattleInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int battleCount = 0;
    int mode = 0;
    MapWrap<int, SlotData> slots;  // the block kinds by slot type, a deep copy owned by the message
    float myHp = 0.0f;  // hit points the player starts with
    float otherHp = 0.0f;  // the opponent's
};

} // namespace qv
