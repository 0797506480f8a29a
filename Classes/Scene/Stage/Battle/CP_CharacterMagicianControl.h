#pragma once

#include "Scene/Stage/Battle/CharacterSide.h"

namespace qv {

// The Magician: a skill that lands confuses the opponent for "turn" further turns. A confused
// side gets no block from the match control and stands idle; the confusion shows over it.
// Made by the match control for its side, owned by the command pool.
class CP_CharacterMagicianControl : public CP_CharacterControl {
public:
    // Codes to every process (the match control acts on them), by the confused side.
    enum ConfusionCode : int {
        kCodeMySideConfused = 0x4003C,
        kCodeOtherSideConfused = 0x4003D,
        kCodeMySideClear = 0x4003E,
        kCodeOtherSideClear = 0x4003F,
    };

    using CP_CharacterControl::CP_CharacterControl;

    void requestSkill() override;
    // When the skill lands, the opponent is confused.
    void reciverMyBehavior(Behavior* behavior, CP_CharacterControl* other) override;
    // Advances the confusion effect while the confusion lasts.
    int updateCommandSource(float dt) override;

protected:
    void nextTurnStep() override;
    void resetStep() override;
    // Whether the confusion holds into the next turn.
    void answerCheatBlockCheck(SI_CheatBlockCheck* check) override;

private:
    // Ends the confusion: the match control hears it and the effect goes.
    void clearConfusion();
};

using CP_CharacterMagicianControlLeft = CharacterSide<CP_CharacterMagicianControl, true>;
using CP_CharacterMagicianControlRight = CharacterSide<CP_CharacterMagicianControl, false>;

} // namespace qv
