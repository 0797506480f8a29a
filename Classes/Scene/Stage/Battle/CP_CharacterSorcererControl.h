#pragma once

#include "Scene/Stage/Battle/CharacterSide.h"

namespace qv {

// The Sorcerer: while its skill lands, every opponent behavior that reaches it is turned back
// with its damage multiplied by "dumpdemage", and reaches the opponent as a Sorcerer action
// that lands. Made by the match control for its side, owned by the command pool.
class CP_CharacterSorcererControl : public CP_CharacterControl {
public:
    using CP_CharacterControl::CP_CharacterControl;

    void requestSkill() override;
    // The ordinary arrival, then the reflection.
    void reciverOtherBehavior(Behavior* behavior, CP_CharacterControl* attacker) override;
    void reciverActionEffect(void* requester, void* behavior) override;
};

using CP_CharacterSorcererControlLeft = CharacterSide<CP_CharacterSorcererControl, true>;
using CP_CharacterSorcererControlRight = CharacterSide<CP_CharacterSorcererControl, false>;

} // namespace qv
