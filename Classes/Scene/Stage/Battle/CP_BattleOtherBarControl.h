#pragma once

#include "Scene/Stage/Battle/CP_BattleBarControl.h"

namespace qv {

// The opponent's block bar: its row starts at the bar's right edge and fills from the opponent's
// AI. Made by the battle control, owned by the command pool.
class CP_BattleOtherBarControl : public CP_BattleBarControl {
public:
    static constexpr int kKind = 0x40008;

    CP_BattleOtherBarControl(CP_BattleControl* battle, gfx::Sprite* barSprite);

protected:
    gfx::Point blockPosition(int index, float step, float width, float height, float barWidth) const override;
    bool isPlayerSide() const override { return false; }
};

} // namespace qv
