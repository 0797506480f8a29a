#pragma once

#include "Scene/Stage/Battle/CharacterSide.h"

namespace qv {

// The Ranger: its skill is a single shot that carries the skill damage.
// Made by the match control for its side, owned by the command pool.
class CP_CharacterRangerControl : public CP_CharacterControl {
public:
    using CP_CharacterControl::CP_CharacterControl;

    void requestSkill() override;
};

using CP_CharacterRangerControlLeft = CharacterSide<CP_CharacterRangerControl, true>;
using CP_CharacterRangerControlRight = CharacterSide<CP_CharacterRangerControl, false>;

} // namespace qv
