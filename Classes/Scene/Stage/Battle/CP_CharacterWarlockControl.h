#pragma once

#include "Scene/Stage/Battle/CharacterSide.h"

namespace qv {

// The Warlock: its skill is a magic bolt thrown down from above that carries the skill damage.
// Made by the match control for its side, owned by the command pool.
class CP_CharacterWarlockControl : public CP_CharacterControl {
public:
    using CP_CharacterControl::CP_CharacterControl;

    void requestSkill() override;
};

using CP_CharacterWarlockControlLeft = CharacterSide<CP_CharacterWarlockControl, true>;
using CP_CharacterWarlockControlRight = CharacterSide<CP_CharacterWarlockControl, false>;

} // namespace qv
