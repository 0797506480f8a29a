#pragma once

#include "Scene/Stage/Battle/CharacterSide.h"

namespace qv {

// The Pikeman: a skill that lands makes the opponent bleed. It deals the skill damage at once,
// then at each of the next "turn" turns a bleed of the skill damage less the opponent's defence
// (never below 0), shown over the opponent. Made by the match control for its side, owned by
// the command pool.
class CP_CharacterPikemanControl : public CP_CharacterControl {
public:
    using CP_CharacterControl::CP_CharacterControl;

    void requestSkill() override;
    // Advances the bleed effect while it shows.
    int updateCommandSource(float dt) override;

    // The value one bleed sends.
    float bleedDemage() const;

protected:
    void nextTurnStep() override;
    void resetStep() override;

private:
    void bleed();
};

using CP_CharacterPikemanControlLeft = CharacterSide<CP_CharacterPikemanControl, true>;
using CP_CharacterPikemanControlRight = CharacterSide<CP_CharacterPikemanControl, false>;

} // namespace qv
