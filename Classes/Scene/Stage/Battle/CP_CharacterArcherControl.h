#pragma once

#include "Scene/Stage/Battle/CharacterSide.h"

namespace qv {

// The Archer: a skill that lands shoots "attackdcount" arrows, each carrying the full skill
// damage. The same behavior flies again after each arrow's outcome until the counter runs out;
// only the last arrow finishes the action, and the Archer plays no hit while it shoots.
// Made by the match control for its side, owned by the command pool.
class CP_CharacterArcherControl : public CP_CharacterControl {
public:
    using CP_CharacterControl::CP_CharacterControl;

    void requestSkill() override;
    void hitAnimation() override;
    // Relaunches the skill while arrows remain; after the last one, my action is finished.
    void sendActionFinish() override;

protected:
    void resetStep() override { skillCounter = 0; }

private:
    bool isShooting() const { return myBlockType == kBlockSkill && lands; }
};

using CP_CharacterArcherControlLeft = CharacterSide<CP_CharacterArcherControl, true>;
using CP_CharacterArcherControlRight = CharacterSide<CP_CharacterArcherControl, false>;

} // namespace qv
