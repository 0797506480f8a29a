#pragma once

#include "Scene/Stage/Battle/CP_MatchControl.h"

namespace qv {

// The match control of a battle on the stage: the end of the battle adds the win scene (with the
// reward) or the lose scene, and the revival offer is the revival control, whose answer comes
// back to answerRevival. Made by the battle control when the battle screen hands over its nodes.
class CP_BattleMatchControl : public CP_MatchControl {
public:
    void addSceneWin(int reward) override;
    void addSceneLose() override;
    void addRevivalControl(int cubes, int cost, float ratio) override;

    // The revival offer has been answered.
    void reciverRevival(void* requester, void* message);
};

} // namespace qv
