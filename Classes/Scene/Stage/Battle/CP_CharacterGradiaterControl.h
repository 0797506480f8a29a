#pragma once

#include "Scene/Stage/Battle/CharacterSide.h"

namespace qv {

// The Gradiater: its skill raises its defence for "turn" turns when it lands or meets the
// opponent's defence. While the counter is at least 1, every hit on it is lowered by the share
// "defenceup" and shows the shield over it. Its counter does not throw the attacker back.
// Made by the match control for its side, owned by the command pool.
class CP_CharacterGradiaterControl : public CP_CharacterControl {
public:
    using CP_CharacterControl::CP_CharacterControl;

    void requestSkill() override;
    // Advances the shield while it shows.
    int updateCommandSource(float dt) override;

protected:
    float takenDemage(float demage) override;
    bool counterHitsAttacker() const override { return false; }
    void nextTurnStep() override;
    void resetStep() override;
};

using CP_CharacterGradiaterControlLeft = CharacterSide<CP_CharacterGradiaterControl, true>;
using CP_CharacterGradiaterControlRight = CharacterSide<CP_CharacterGradiaterControl, false>;

} // namespace qv
