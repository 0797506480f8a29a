#pragma once

#include "Scene/Stage/Battle/CP_BattleCenterControl.h"

namespace qv {

// The multiplayer centre: the common handling only. The game has no source of a second player,
// so a battle in this mode cannot be set up: on entry the player is told and taken back to the
// main menu rather than left on "Loading...".
class CP_MultiplayerBattleCenterControl : public CP_BattleCenterControl {
public:
    CP_MultiplayerBattleCenterControl();

    void enterCommandSource() override;
};

} // namespace qv
