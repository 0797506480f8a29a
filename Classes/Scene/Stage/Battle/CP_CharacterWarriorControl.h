#pragma once

#include "Scene/Stage/Battle/CharacterSide.h"

namespace qv {

// The Warrior: its skill is a single heavy shot that carries the skill damage.
// Made by the match control for its side, owned by the command pool.
class CP_CharacterWarriorControl : public CP_CharacterControl {
public:
    using CP_CharacterControl::CP_CharacterControl;

    void requestSkill() override;
};

using CP_CharacterWarriorControlLeft = CharacterSide<CP_CharacterWarriorControl, true>;
using CP_CharacterWarriorControlRight = CharacterSide<CP_CharacterWarriorControl, false>;

} // namespace qv
