#pragma once

#include "Scene/Stage/Battle/CharacterSide.h"

namespace qv {

// The Priest: its skill heals its own avatar by the skill damage (a negative damage value).
// Made by the match control for its side, owned by the command pool.
class CP_CharacterPriestControl : public CP_CharacterControl {
public:
    using CP_CharacterControl::CP_CharacterControl;

    void requestSkill() override;
};

using CP_CharacterPriestControlLeft = CharacterSide<CP_CharacterPriestControl, true>;
using CP_CharacterPriestControlRight = CharacterSide<CP_CharacterPriestControl, false>;

} // namespace qv
