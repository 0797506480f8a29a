#pragma once

#include "Scene/Stage/Battle/CP_AIBattleCenterControl.h"

namespace qv {

// The survival centre: the AI opponent without the tutorial; loaded as soon as both characters
// are known. After each fight, won or lost, the versus screen comes back for the next one.
class CP_SurviverBattleCenterControl : public CP_AIBattleCenterControl {
public:
    CP_SurviverBattleCenterControl();

protected:
    void leaveWon() override { showVersusScreen(); }
    void leaveLost() override { showVersusScreen(); }
};

} // namespace qv
