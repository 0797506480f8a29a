#pragma once

#include "Data/Messages/SI_InternalData.h"

namespace qv {

// A battle event for the quests: an opponent hit by the player (with `won` when it was the last
// blow), or a character level-up. Sent to the quest table by the match control and the character
// table.
class SI_QuestSourceInfo : public SI_InternalData {
public:
    static constexpr int kKind = 0x200000c;

    explicit SI_QuestSourceInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int hitKind = -1;         // 1 and 2 are hits that count for hit quests
    int actionType = -1;      // 1 physical, 2 magic, 3 defence, 4 skill
    int characterLevel = -1;
    int characterIndex = -1;
    int round = -1;
    int damageDealt = 0;
    int damageTaken = 0;
    bool won = false;
    bool levelUp = false;
};

} // namespace qv
