/*
 * Lays the player's blocks out from the bar's left edge, reports each focused block to the battle
 * centre, and swaps a cheat block in for the front one.
 */
#include "Scene/Stage/Battle/CP_BattleMyBarControl.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/SI_CommandProcess.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Battle/CP_BattleControl.h"

namespace qv {

CP_BattleMyBarControl::CP_BattleMyBarControl(CP_BattleControl* battle, gfx::Sprite* barSprite)
    : CP_BattleBarControl(kKind, battle, barSprite)
{
}

gfx::Point CP_BattleMyBarControl::blockPosition(int index, float step, float width, float height, float) const
{
    return gfx::Point(width * 0.5f + kMargin + static_cast<float>(index) * step, height * 0.5f + kMargin);
}

void CP_BattleMyBarControl::focusBlock(int slotType)
{
    CP_BattleBarControl::focusBlock(slotType);
    auto* command = new SI_CommandProcess(kCodeFocus, getRegisterID());
    command->commandKind = CP_BattleControl::kBattleCenterKind;
    GameCommandPool::sendSubjectInfo(command);
}

void CP_BattleMyBarControl::cheatBlock(int slotType)
{
    Entity* old = getFrontBlock();
    if (old == nullptr) {
        // Nothing to replace: the bought block simply comes in.
        pushMiniSlot(slotType, 1);
        return;
    }
    // The new sprite is fetched before the row is touched, so a kind without a sprite leaves the
    // front block in place.
    Entity* block = getBattle()->popMiniSlot(slotType);
    if (block == nullptr) {
        return;
    }
    block->setPosition(old->getPosition());
    block->setRotation(old->getRotation());
    replaceFront(block);
    block->setScaleX(old->getScaleX());
    block->setScaleY(old->getScaleY());
    // The old block goes back last, because its position, rotation and scale are read above.
    getBattle()->pushMiniSlot(old);
}

} // namespace qv
