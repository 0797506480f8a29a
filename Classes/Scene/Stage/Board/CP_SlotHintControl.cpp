/*
 * Adds up frame time while a round runs untouched and, at the idle limit, asks the board player
 * for a swap and sets its two blocks pulsing. Round start, round finish and each touch callback go
 * through restartWait, which stops the pulse and zeroes the wait. Time counts only once the hint
 * setting has been answered as on, a round is running and no hint is up. `shown` and `pulsing`
 * describe the same hint: showHint sets both and hideHint clears both.
 */
#include "Scene/Stage/Board/CP_SlotHintControl.h"

#include "Data/Messages/SI_SoundInfo.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/TableRequest.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_SlotControl.h"
#include "Scene/Stage/Board/CP_SlotTableControl.h"
#include "Scene/Stage/Board/SlotTableCode.h"

#include <algorithm>

namespace qv {

namespace {

constexpr float kPulseScale = 1.18f;
constexpr float kPulseHalf = 0.35f;   // seconds to grow, and as many to shrink back
// A board with no swap is looked at again after this long, not every frame.
constexpr float kRetrySeconds = 1.0f;
// The hint's choice among equal swaps: fixed, so a hint never depends on anything but the board.
constexpr std::uint32_t kHintSeed = 0x5eed;

} // namespace

CP_SlotHintControl::CP_SlotHintControl(CP_SlotTableControl* table)
    : GameCommandProcess(kKind, kFlagNone, 6), table(table), player(kHintSeed)
{
}

CP_SlotHintControl::~CP_SlotHintControl() = default;

void CP_SlotHintControl::enterCommandSource()
{
    requestHintSetting();
}

void CP_SlotHintControl::exitCommandSource()
{
    hideHint();
}

void CP_SlotHintControl::cancelCommand()
{
    // A scene change cancels every process without its exit: the blocks must not keep pulsing
    // (their running action would hold them) once the board goes.
    hideHint();
}

int CP_SlotHintControl::updateCommandSource(float dt)
{
    // A hint on screen also stops the clock, so showHint cannot put a second pulse on the same
    // blocks; restartWait must clear `shown` first.
    if (!hintsOn || !roundRunning || shown.has_value()) {
        return 0;
    }
    // A 3 second frame adds 0.25 and a negative one adds nothing, so reaching 5 seconds takes at
    // least 20 frames.
    idle += std::clamp(dt, 0.0f, kLongestFrame);
    if (idle >= kIdleSeconds) {
        showHint();
    }
    return 0;
}

void CP_SlotHintControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    switch (messageCast<SI_CommandProcess>(info)->code) {
    case eSlotCode_RoundStart:
        roundRunning = true;
        restartWait();
        break;
    case eSlotCode_RoundFinish:
        roundRunning = false;
        restartWait();
        break;
    default:
        break;
    }
}

bool CP_SlotHintControl::beginTouch(GfxSingleTouchInfo*)
{
    restartWait();
    return false;
}

bool CP_SlotHintControl::moveTouch(GfxSingleTouchInfo*)
{
    restartWait();
    return false;
}

bool CP_SlotHintControl::endTouch(GfxSingleTouchInfo*)
{
    restartWait();
    return false;
}

void CP_SlotHintControl::requestHintSetting()
{
    requestTableData(this, new SI_SoundInfo(getRegisterID()), {eInternalData_SoundInfo},
                     &CP_SlotHintControl::reciverHintSetting);
}

void CP_SlotHintControl::reciverHintSetting(void*, void* message)
{
    // An answer without a hint setting counts as hints on.
    hintsOn = messageCast<SI_SoundInfo>(message)->hintsOn.value_or(true);
}

void CP_SlotHintControl::showHint()
{
    const std::optional<SwapOutcome> best = player.chooseSwap(BoardKinds::read(*table));
    if (!best.has_value()) {
        // Sets the clock to 5 - 1 = 4 seconds, so the board is searched again after one more
        // second of counted frames.
        idle = kIdleSeconds - kRetrySeconds;
        return;
    }
    const SwapMove& move = best->move;
    const std::array<CP_SlotControl*, 2> slots{table->getSlot(move.column, move.row),
                                               table->getSlot(move.toColumn, move.toRow)};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Entity* block = slots[i]->getSlotEntity();
        auto* pulse = gfx::RepeatForever::create(
            gfx::Sequence::create({gfx::ScaleTo::create(kPulseHalf, kPulseScale), gfx::ScaleTo::create(kPulseHalf, 1.0f)}));
        // The tag lets hideHint stop this action alone and leave the block's other actions
        // running.
        pulse->setTag(kPulseTag);
        block->runAction(pulse);
        pulsing[i] = block;
    }
    shown = move;
}

void CP_SlotHintControl::hideHint()
{
    for (Entity*& block : pulsing) {
        if (block != nullptr) {
            block->stopActionByTag(kPulseTag);
            // The pulse can be stopped at any scale between 1 and 1.18, so the normal size is put
            // back by hand.
            block->setScale(1.0f);
            block = nullptr;
        }
    }
    shown.reset();
}

void CP_SlotHintControl::restartWait()
{
    hideHint();
    idle = 0.0f;
}

} // namespace qv
