#pragma once

#include "Scene/Stage/Battle/CP_AIBattleCenterControl.h"

namespace qv {

// The arcade centre: the AI opponent with the tutorial hints; loaded as soon as both characters
// are known (at the levels the character table gives them). After the battle, won or lost, the
// versus screen comes back in place of the battle screen.
class CP_ArcadeBattleCenterControl : public CP_AIBattleCenterControl {
public:
    CP_ArcadeBattleCenterControl();

protected:
    void leaveWon() override { showVersusScreen(); }
    void leaveLost() override { showVersusScreen(); }
};

} // namespace qv
