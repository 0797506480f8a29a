/*
 * Lays out the opponent's blocks from the bar's right edge leftwards.
 */
#include "Scene/Stage/Battle/CP_BattleOtherBarControl.h"

#include "Scene/Stage/Battle/CP_BattleControl.h"

namespace qv {

CP_BattleOtherBarControl::CP_BattleOtherBarControl(CP_BattleControl* battle, gfx::Sprite* barSprite)
    : CP_BattleBarControl(kKind, battle, barSprite)
{
}

gfx::Point CP_BattleOtherBarControl::blockPosition(int index, float step, float width, float height,
                                                   float barWidth) const
{
    // Gives the block's centre: bar width 300, block width 20, step 22 and index 1 give x = 268 -
    // kMargin.
    return gfx::Point(barWidth - kMargin - width * 0.5f - static_cast<float>(index) * step, height * 0.5f + kMargin);
}

} // namespace qv
