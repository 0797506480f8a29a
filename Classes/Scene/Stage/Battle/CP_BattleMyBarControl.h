#pragma once

#include "Scene/Stage/Battle/CP_BattleBarControl.h"

namespace qv {

// The player's block bar: its row starts at the bar's left edge. It fills from the player's
// gauges (through the battle centre) and takes the cheat block, which replaces its front block.
// Made by the battle control, owned by the command pool.
class CP_BattleMyBarControl : public CP_BattleBarControl {
public:
    static constexpr int kKind = 0x40007;
    static constexpr int kCodeFocus = 0x4004A;   // to the battle centre: the player earned a block

    CP_BattleMyBarControl(CP_BattleControl* battle, gfx::Sprite* barSprite);

protected:
    gfx::Point blockPosition(int index, float step, float width, float height, float barWidth) const override;
    bool isPlayerSide() const override { return true; }
    void focusBlock(int slotType) override;
    void cheatBlock(int slotType) override;
};

} // namespace qv
