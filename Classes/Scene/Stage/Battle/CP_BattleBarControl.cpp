/*
 * Keeps one side's row of blocks in a battle; index 0 is the front block, the next to be played.
 * Messages add blocks, drain magic blocks out of the row or in at its back, and ask for the front
 * block to be played, shown or named, with the answers written into the message itself. Blocks
 * come from the battle control's stock and return there when played or when the bar exits.
 * breakFlag chooses the look of a removal, and placeBlocks works out the positions from the bar's
 * width.
 */
#include "Scene/Stage/Battle/CP_BattleBarControl.h"

#include "Data/Messages/SI_SoundEffect.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Spawn.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/Stage/Battle/CP_BattleControl.h"
#include "Scene/Stage/Battle/CP_CharacterControl.h"
#include "Scene/Stage/Battle/SI_CheatBlockCheck.h"
#include "Scene/Stage/Battle/SI_MagicDrainInfo.h"
#include "Scene/Stage/Battle/SI_MatchTurnInfo.h"
#include "Scene/Stage/Battle/SI_ShowBlock.h"
#include "Scene/Stage/Battle/SI_SlotToWinFouse.h"
#include "Scene/Stage/Board/SI_SlotToBarControl.h"
#include "Scene/Stage/Board/SlotEntityPool.h"
#include "Scene/Stage/Board/SlotPictureRequest.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

// The sound of a block coming into a bar, by block kind (1 attack .. 4 skill).
constexpr int kPushSounds[5] = {0, 11, 10, 12, 13};

// The keys follow the order of the pictures requested in enterCommandSource, and reciverEffect
// looks the results up by them, so the two must change together.
enum EffectKey : int { kBlockEffectKey = 0, kBreakEffectKey = 1 };

// How a removal effect grows while it fades: a played block goes from 1.5 to 2.5 times its size in
// a quarter of a second, a broken one from nothing to double in half a second.
struct RemovalLook {
    float fromScale;
    float toScale;
    float seconds;
};
constexpr RemovalLook kBlockRemoval{1.5f, 2.5f, 0.25f};
constexpr RemovalLook kBreakRemoval{0.0f, 2.0f, 0.5f};

} // namespace

CP_BattleBarControl::CP_BattleBarControl(int kind, CP_BattleControl* battle, gfx::Sprite* barSprite)
    : GameCommandProcess(kind, kFlagNone, 6), battle(battle), barSprite(barSprite)
{
    initBattleBarControl();
}

CP_BattleBarControl::~CP_BattleBarControl()
{
    destroyBattleBarControl();
}

void CP_BattleBarControl::initBattleBarControl()
{
    breakFlag = false;
}

void CP_BattleBarControl::destroyBattleBarControl()
{
    for (gfx::RefPtr<Entity>* effect : {&blockEffect, &breakEffect}) {
        // The move empties the member; effects already handed back in exitCommandSource are null
        // here and skipped.
        if (const gfx::RefPtr<Entity> entity = std::move(*effect)) {
            entity->stopAllActions();
            entity->removeFromParent(false);
        }
    }
    // Blocks still listed here were given back at exit; any left over go with the bar.
    for (Entity* block : std::exchange(blocks, {})) {
        block->removeFromParent(false);
        block->dropReference();
    }
}

void CP_BattleBarControl::enterCommandSource()
{
    requestSlotPictures(this, {{kBlockEffectPicture, 1}, {kBreakEffectPicture, 1}}, &CP_BattleBarControl::reciverEffect);
}

void CP_BattleBarControl::reciverEffect(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (auto [key, effect] : {std::pair{kBlockEffectKey, &blockEffect}, std::pair{kBreakEffectKey, &breakEffect}}) {
        // A picture that did not arrive leaves its effect null, and playRemoval then shows
        // nothing.
        if (Entity* entity = batch->takeResult(key)) {
            effect->reset(entity);
        }
    }
}

void CP_BattleBarControl::exitCommandSource()
{
    // The list is emptied before the blocks go back, so the destructor finds none of them to drop
    // a second time.
    for (Entity* block : std::exchange(blocks, {})) {
        battle->pushMiniSlot(block);
    }
    std::vector<gfx::RefPtr<Entity>> effects;
    for (gfx::RefPtr<Entity>* effect : {&blockEffect, &breakEffect}) {
        if (*effect != nullptr) {
            (*effect)->stopAllActions();
            (*effect)->removeFromParent(false);
            // Moving the effect out leaves the member null, so the pool alone deals with it from
            // here.
            effects.push_back(std::move(*effect));
        }
    }
    SlotEntityPool::releaseAll({}, getRegisterID(), std::move(effects));
}

void CP_BattleBarControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    if (command->code == SI_SlotToBarControl::kCode) {
        takeBarMessage(messageCast<SI_SlotToBarControl>(command));
        return;
    }
    if (command->code == SI_MagicDrainInfo::kCode) {
        takeDrain(messageCast<SI_MagicDrainInfo>(command));
        return;
    }
    // The player stands on the left, so the player's defence is broken from the right, and the
    // opponent's from the left.
    const int breakCode = isPlayerSide() ? CP_CharacterControl::kCodeDefenceBreakFromRight
                                         : CP_CharacterControl::kCodeDefenceBreakFromLeft;
    if (command->code == breakCode) {
        // Must be set before the pop: popMiniSlot picks the break effect by this flag and clears
        // it before returning.
        breakFlag = true;
        popMiniSlot();
        return;
    }
    answerCommand(command);
}

void CP_BattleBarControl::answerCommand(SI_CommandProcess* command)
{
    // Each bar writes only its own side's field, so one message can collect the answers of both.
    const bool mine = isPlayerSide();
    switch (command->code) {
    // Only the turn message takes the front block out of the row; the two cases below just look at
    // it.
    case SI_MatchTurnInfo::kCode: {
        auto& turn = messageCast<SI_MatchTurnInfo>(*command);
        (mine ? turn.myBlock : turn.otherBlock) = popMiniSlot();
        break;
    }
    case SI_ShowBlock::kCode: {
        auto& show = messageCast<SI_ShowBlock>(*command);
        (mine ? show.myBlock : show.otherBlock) = getFrontBlock();
        break;
    }
    case SI_CheatBlockCheck::kCode: {
        auto& check = messageCast<SI_CheatBlockCheck>(*command);
        (mine ? check.myNextBlock : check.otherNextBlock) = getFrontType();
        break;
    }
    default:
        break;
    }
}

void CP_BattleBarControl::takeBarMessage(SI_SlotToBarControl* message)
{
    if (message->extraBlock) {
        cheatBlock(message->blockType);
    } else {
        pushMiniSlot(message->blockType, message->count);
    }
    if (message->focus) {
        focusBlock(message->blockType);
    }
}

void CP_BattleBarControl::takeDrain(SI_MagicDrainInfo* drain)
{
    if (drain->push) {
        const std::vector<Entity*> arriving(drain->taken.begin(), drain->taken.end());
        for (Entity* block : arriving) {
            // Without this extra reference the block would go with the message while still listed
            // in the bar.
            block->addReference();   // the bar's own; the message keeps its reference until it goes
        }
        pushMagicEntity(arriving);
        return;
    }
    std::vector<Entity*> given;
    popMagicEntity(given);
    for (Entity* block : given) {
        // The message takes its hold before the bar drops its own, so the block is never without a
        // reference in between.
        drain->taken.addEntity(block);
        block->dropReference();   // the message holds the block now
    }
}

void CP_BattleBarControl::focusBlock(int slotType)
{
    auto* win = new SI_SlotToWinFouse(getRegisterID());
    win->side = isPlayerSide() ? SI_SlotToWinFouse::kSideMine : SI_SlotToWinFouse::kSideOther;
    win->blockType = slotType;
    GameCommandPool::sendSubjectInfo(win);
}

void CP_BattleBarControl::pushMiniSlot(int slotType, int count)
{
    for (int i = 0; i < count; ++i) {
        Entity* block = battle->popMiniSlot(slotType);
        if (block == nullptr) {
            return;   // a kind the battle has no blocks of
        }
        if (slotType >= 1 && slotType <= 4) {
            SI_SoundEffect::playSound(kPushSounds[slotType], 0, true);
        }
        block->setRotation(0.0f);
        insertFront(block);
    }
    // One layout after the loop is enough: every block put in front shifts the index, and so the
    // place, of those behind it.
    lineSort();
}

void CP_BattleBarControl::insertFront(Entity* block)
{
    // A block from the stock may still carry the faded, scaled or hidden state of its last use.
    block->setOpacity(255);
    block->setScale(1.0f);
    block->setVisible(true);
    block->removeFromParent(false);
    blocks.push_front(block);
    barSprite->addChild(block);
}

// The old front is only unlisted here; taking it off the bar and giving it back is left to the
// caller.
void CP_BattleBarControl::replaceFront(Entity* block)
{
    if (!blocks.empty()) {
        blocks.pop_front();
    }
    insertFront(block);
}

Entity* CP_BattleBarControl::popMiniSlot()
{
    if (blocks.empty()) {
        // Cleared on an empty row too, so a break that met no block does not change the look of a
        // later removal.
        breakFlag = false;
        return nullptr;
    }
    Entity* block = blocks.front();
    blocks.pop_front();
    // Read before the block goes back, since the battle may move it once it has it.
    const gfx::Point at = block->getPosition();
    // The block returns to the stock here, so the pointer this method returns passes no ownership
    // to the caller.
    battle->pushMiniSlot(block);
    playRemoval(at);
    lineSort();
    breakFlag = false;
    return block;
}

void CP_BattleBarControl::playRemoval(gfx::Point at)
{
    Entity* effect = (breakFlag ? breakEffect : blockEffect).get();
    if (effect == nullptr) {
        return;
    }
    const RemovalLook& look = breakFlag ? kBreakRemoval : kBlockRemoval;
    // There is one entity per look, so a second removal within its running time cuts the first
    // short and starts over at the new place.
    effect->stopAllActions();
    effect->removeFromParent(false);
    effect->setPosition(at);
    effect->setOpacity(255);
    effect->setScale(look.fromScale);
    effect->setVisible(true);
    barSprite->addChild(effect);
    effect->runAction(gfx::ScaleTo::create(look.seconds, look.toScale));
    // The fade lasts as long as the growth, so the effect is taken off the bar when both are over.
    effect->runAction(gfx::Sequence::create(
        {gfx::FadeOut::create(look.seconds), gfx::CallFunc::create(this, &CP_BattleBarControl::reciverEffectEnd)}));
}

void CP_BattleBarControl::reciverEffectEnd(gfx::Node* effect)
{
    effect->stopAllActions();
    effect->removeFromParent(false);
}

void CP_BattleBarControl::lineSort()
{
    placeBlocks(0);
}

void CP_BattleBarControl::lineDrainSort()
{
    if (blocks.size() < 2) {
        return;
    }
    // Starting at 1 leaves the front block where it is while the row behind it is laid out anew.
    placeBlocks(1);
}

void CP_BattleBarControl::placeBlocks(std::size_t first)
{
    if (blocks.empty()) {
        return;
    }
    // The back block's size stands for the whole row.
    const gfx::Size block = blocks.back()->getBoundingBox().size;
    const float barWidth = barSprite->getContentSize().width;
    const auto n = static_cast<float>(blocks.size());
    float step = block.width;
    // A row longer than half the bar closes up so that it stays within that half.
    if (barWidth * 0.5f < block.width * n) {
        // With blocks 40 wide and a bar of 400, five blocks just fit the half of 200 and keep a
        // step of 40. Six need 240, so the step becomes 40 - (280 - 200) / 6, about 26.7; six
        // steps make 160, which leaves room for one block width in the half.
        step = block.width - (block.width * (n + 1.0f) - barWidth * 0.5f) / n;
    }
    for (std::size_t i = first; i < blocks.size(); ++i) {
        blocks[i]->setPosition(blockPosition(static_cast<int>(i), step, block.width, block.height, barWidth));
    }
}

void CP_BattleBarControl::popMagicEntity(std::vector<Entity*>& taken)
{
    std::deque<Entity*> kept;
    // Splits the row in two and keeps the order within each part.
    for (Entity* block : std::exchange(blocks, {})) {
        if (getType(block->getEntityName()) == 2) {
            // The block keeps the bar's reference and stays its child for now; takeDrain passes it
            // on to the message.
            taken.push_back(block);
        } else {
            kept.push_back(block);
        }
    }
    blocks = std::move(kept);
    lineSort();
}

void CP_BattleBarControl::pushMagicEntity(const std::vector<Entity*>& drained)
{
    for (Entity* block : drained) {
        block->removeFromParent(false);
        block->setVisible(true);
        // Drained blocks join at the back, so a front block already waiting is still played next.
        // The bar must already hold a reference to each, as takeDrain arranges.
        blocks.push_back(block);
        barSprite->addChild(block);
    }
    lineDrainSort();
}

void CP_BattleBarControl::requestShowBlock(Entity* block)
{
    if (block == nullptr) {
        return;
    }
    block->stopAllActions();
    block->setOpacity(255);
    block->setScale(1.0f);
    block->setRotation(0.0f);
    // Measured after the scale is back to 1, so the sideways move does not depend on an earlier
    // enlargement.
    const float width = block->getBoundingBox().size.width;
    // The player's block moves right and the opponent's left, by 0.3 of the width: a block 40 wide
    // moves 12.
    block->runAction(gfx::MoveBy::create(kShowSeconds, gfx::Point((isPlayerSide() ? 0.3f : -0.3f) * width, kShowRise)));
    block->runAction(gfx::ScaleTo::create(kShowSeconds, kShowScale));
}

int CP_BattleBarControl::getType(const std::string& name)
{
    // The first match wins, so the order of the tests decides for a name with two of these words.
    // "guard" counts as defence, and a name with none of them gives 0.
    if (name.find("attack") != std::string::npos) {
        return 1;
    }
    if (name.find("defence") != std::string::npos || name.find("guard") != std::string::npos) {
        return 3;
    }
    if (name.find("magic") != std::string::npos) {
        return 2;
    }
    if (name.find("skill") != std::string::npos) {
        return 4;
    }
    return 0;
}

int CP_BattleBarControl::getFrontType() const
{
    const Entity* front = getFrontBlock();
    // 0 stands for an empty bar as well as for a front block whose name fits no kind.
    return front == nullptr ? 0 : getType(front->getEntityName());
}

} // namespace qv
