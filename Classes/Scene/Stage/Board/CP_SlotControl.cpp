/*
 * Runs one cell's state machine and turns a drag into a swap with a neighbour. State requests
 * arrive as messages: `addState` judges them against the current state and queues what is
 * accepted, then `popState` enters the front entry and sends the matching delete, check or drop
 * request. The usual circle is ready, move, check, then either ready again or delete, open and
 * back to check once a block has landed. `roundActive` decides whether checks are asked for at
 * all, while `inputLocked` only stops the player's touches.
 */
#include "Scene/Stage/Board/CP_SlotControl.h"

#include "Engine/Actions/FadeTo.h"
#include "Kernel/GfxSingleTouchInfo.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_SlotTableControl.h"
#include "Scene/Stage/Board/SI_SlotCheckActionInfo.h"
#include "Scene/Stage/Board/SI_SlotControlState.h"
#include "Scene/Stage/Board/SI_SlotDeleteActionInfo.h"
#include "Scene/Stage/Board/SI_SlotDropActionInfo.h"
#include "Scene/Stage/Board/SI_SlotMoveActionInfo.h"
#include "Scene/Stage/Board/SI_SlotStopCheck.h"
#include "Scene/Stage/Board/SlotTableCode.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qv {

namespace {

constexpr float kFadeSeconds = 1.0f;

bool isRequest(eSlot_State state)
{
    // Values from eSlot_Landed upward are events reported to a cell, not states it can be in, so
    // the order of the enum matters here.
    return state >= eSlot_Landed;
}

} // namespace

CP_SlotControl::CP_SlotControl(int column, int row, CP_SlotTableControl* table)
    : GameCommandProcess(kKind, kFlagNone, 6), table(table), column(column), row(row)
{
    // A virtual call in a constructor runs this class's version, and an override in a derived
    // class is not reached. The same holds for the call in the destructor.
    initSlotControl();
}

CP_SlotControl::~CP_SlotControl()
{
    destroySlotControl();
}

void CP_SlotControl::initSlotControl()
{
    // Cleared until a touch begins on the cell: a drag that starts elsewhere swaps nothing.
    touchActive = false;
    touchStartX = 0;
    touchStartY = 0;
    inputLocked = false;
    roundActive = false;
    state = eSlot_Stop;
    pendingStates.clear();
}

void CP_SlotControl::destroySlotControl()
{
    pendingStates.clear();
    // Ended without leaving the pool (a cancel-all, the game's end): the table may be gone, so the
    // block's reference is let go here instead of going back to its pool.
    if (Entity* held = std::exchange(block, nullptr)) {
        held->stopAllActions();
        held->removeFromParent(false);
        held->dropReference();
    }
}

void CP_SlotControl::enterCommandSource()
{
    inputLocked = true;
    roundActive = false;
}

void CP_SlotControl::exitCommandSource()
{
    if (block != nullptr) {
        Entity* returned = block;
        // The member is cleared so that `destroySlotControl` finds no block later and does not
        // drop a reference that has gone back to the table.
        block = nullptr;
        table->slotEntitypush(returned);
    }
}

void CP_SlotControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    switch (command->code) {
    case SI_SlotControlState::kCode:
        // `popState` may run only after `addState` returned true; a refused or merely stored
        // request must leave the current state in place.
        if (requestSlotCheckType() != 0 && addState(messageCast<SI_SlotControlState>(command)->state)) {
            popState();
        }
        break;
    case SI_SlotStopCheck::kCode:
        if (!isAtRest()) {
            messageCast<SI_SlotStopCheck>(command)->reportBusy();
        }
        break;
    default:
        processCode(command);
        break;
    }
}

void CP_SlotControl::processCode(SI_CommandProcess* command)
{
    // Plain codes reach every slot: none of them is marked handled here.
    switch (command->code) {
    case eSlotCode_RoundStart:
        inputLocked = false;
        // The flag has to be set before the check is requested. With it clear, `continueState`
        // would queue nothing and `popState` would make the cell ready without a check.
        roundActive = true;
        sendSlotStopOk();
        if (addState(eSlot_Check)) {
            popState();
        }
        break;
    case eSlotCode_RoundFinish:
        // Only input stops here. `roundActive` stays set until eSlotCode_BoardStopped, so blocks
        // still falling are checked and removed after the round's end.
        inputLocked = true;
        break;
    case eSlotCode_BoardStopped:
        roundActive = false;
        break;
    default:
        break;
    }
}

bool CP_SlotControl::beginTouch(GfxSingleTouchInfo* touch)
{
    touchActive = state == eSlot_Ready && !inputLocked && containsPoint(touch->x, touch->y);
    if (touchActive) {
        touchStartX = static_cast<int>(touch->x);
        touchStartY = static_cast<int>(touch->y);
    }
    return false;
}

bool CP_SlotControl::moveTouch(GfxSingleTouchInfo* touch)
{
    // A drag still going on when the round's time runs out swaps nothing more.
    if (!touchActive || state != eSlot_Ready || inputLocked) {
        return false;
    }
    // One swap request per touch, whatever comes of it.
    touchActive = false;
    if (containsPoint(touch->x, touch->y)) {
        const int dx = static_cast<int>(touch->x - static_cast<float>(touchStartX));
        const int dy = static_cast<int>(touch->y - static_cast<float>(touchStartY));
        // With the threshold of 12, an offset of (12, 5) keeps waiting, (13, 5) swaps with the
        // right neighbour and (13, -14) with the lower one.
        if (std::abs(dx) <= kDragThreshold && std::abs(dy) <= kDragThreshold) {
            touchActive = true;
            return false;
        }
        // The larger offset decides; an exact diagonal goes sideways.
        if (std::abs(dy) > std::abs(dx)) {
            sendMoveAction(dy >= 0 ? up : down);
        } else {
            sendMoveAction(dx >= 0 ? right : left);
        }
        return false;
    }
    // The finger left the cell between two events, so the ready neighbour now under it is the
    // target. A point over a diagonal cell matches none of the four and swaps nothing.
    for (CP_SlotControl* neighbour : {left, right, down, up}) {
        if (isSwapTarget(neighbour) && neighbour->containsPoint(touch->x, touch->y)) {
            sendMoveAction(neighbour);
            break;
        }
    }
    return false;
}

bool CP_SlotControl::endTouch(GfxSingleTouchInfo*)
{
    touchActive = false;
    return false;
}

void CP_SlotControl::setSlotArea(int left, int bottom, int right, int top)
{
    area.setArea(left, bottom, right, top);
}

void CP_SlotControl::setBGPos(int x, int y)
{
    boardX = x;
    boardY = y;
}

void CP_SlotControl::setSlotEntity(Entity* entity)
{
    // The former block is overwritten without being given back, so whoever replaces it must have
    // taken it over first, as the delete action does before it stores null.
    block = entity;
    if (block != nullptr) {
        block->setPosition(getSlotEntityPosition());
    }
}

gfx::Point CP_SlotControl::getSlotEntityPosition() const
{
    constexpr int half = kSlotSize / 2;
    // With a left edge of 100 and the board node at 20, x is 80 plus half a slot: layout
    // coordinates become coordinates inside the board node.
    return gfx::Point(static_cast<float>(area.x1 - boardX + half), static_cast<float>(area.y1 - boardY + half));
}

int CP_SlotControl::getSlotEntityType() const
{
    return block != nullptr ? table->getSlotType(block->getEntityName()) : 0;
}

void CP_SlotControl::setState(eSlot_State next)
{
    state = next;
}

bool CP_SlotControl::isState(eSlot_State query) const
{
    return state == query || isPending(query);
}

bool CP_SlotControl::isPending(eSlot_State query) const
{
    return std::find(pendingStates.begin(), pendingStates.end(), query) != pendingStates.end();
}

bool CP_SlotControl::addState(eSlot_State request)
{
    switch (state) {
    case eSlot_Open:
        // A landed block leads to a check. While the round is inactive nothing is queued, and
        // `popState` then makes the cell ready directly, which is how the board fills without
        // removing runs. Further open requests are refused, so the repeated ones from `slotOpen`
        // do no harm.
        return request == eSlot_Landed && continueState(eSlot_Check);
    case eSlot_Delete:
        // Nothing but the end of the removal gets a cell out of this state; the emptied cell then
        // asks for a refill.
        return request == eSlot_DeleteEnd && continueState(eSlot_Open);
    case eSlot_Move:
        switch (request) {
        case eSlot_MoveEnd:
            if (isPending(eSlot_Open)) {
                // A refill asked for during the swap wins over the check.
                pendingStates.clear();
                pendingStates.push_back(eSlot_Open);
                return true;
            }
            return continueState(eSlot_Check);
        case eSlot_MoveDelete:
            // The delete request goes in front of a stored eSlot_Open, which `popState` then
            // discards. Nothing is lost, because the end of the removal opens the cell anyway.
            return continueState(eSlot_Delete);
        case eSlot_Open:
            // Stored without a pop: the refill has to wait until the swap reports its end.
            pendingStates.push_back(eSlot_Open);
            return false;
        default:
            return false;
        }
    case eSlot_Check:
        if (request == eSlot_Ready && down != nullptr && down->getState() == eSlot_Open && !isPending(eSlot_Open)) {
            // The cell below is empty: the block falls instead of settling.
            SI_SlotControlState::sendState(this, eSlot_Open, getRegisterID());
            return false;
        }
        return continueState(request);
    default:
        return continueState(request);
    }
}

bool CP_SlotControl::continueState(eSlot_State request)
{
    // A request the current state does not take is never entered as a state.
    if (isRequest(request)) {
        return false;
    }
    // True with nothing queued means the check is skipped; with an empty queue the following
    // `popState` makes the cell ready.
    if (request == eSlot_Check && !roundActive) {
        return true;
    }
    if (request == eSlot_Ready && !roundActive) {
        return false;
    }
    // A duplicate is not queued again, but the caller may still pop what is waiting.
    if (request == state || isPending(request)) {
        return true;
    }
    // Removal and check overtake what is already waiting: with eSlot_Open queued, a delete request
    // gives delete, then open.
    if (!pendingStates.empty() && (request == eSlot_Delete || request == eSlot_Check)) {
        pendingStates.insert(pendingStates.begin(), request);
    } else {
        pendingStates.push_back(request);
    }
    return true;
}

void CP_SlotControl::popState()
{
    if (pendingStates.empty()) {
        state = eSlot_Ready;
        return;
    }
    const eSlot_State next = pendingStates.front();
    pendingStates.erase(pendingStates.begin());
    switch (next) {
    case eSlot_Delete:
        SI_SlotDeleteActionInfo::sendDeleteAction(this, getRegisterID());
        // Whatever was queued concerned the block that is now going away, so it is dropped.
        pendingStates.clear();
        break;
    case eSlot_Check:
        SI_SlotCheckActionInfo::sendCheckAction(this, getRegisterID());
        break;
    case eSlot_Open:
        SI_SlotDropActionInfo::sendDropAction(this, getRegisterID());
        // The blocks above have to come down too. If row 2 opens, rows 3, 4 and 5 are asked in
        // turn, and each one asks those above it again when it opens itself.
        if (up != nullptr) {
            up->slotOpen(this);
        }
        pendingStates.clear();
        break;
    default:
        break;
    }
    state = next;
}

void CP_SlotControl::slotMove(CP_SlotControl*)
{
    setState(eSlot_Move);
}

void CP_SlotControl::sendMoveAction(CP_SlotControl* target)
{
    if (!isSwapTarget(target)) {
        return;
    }
    // Both cells leave eSlot_Ready before the request is sent, so neither can be picked for a
    // second swap meanwhile. The caller has to make sure that this slot itself is ready, as
    // `moveTouch` does.
    target->slotMove(this);
    slotMove(target);
    SI_SlotMoveActionInfo::sendMoveAction(this, target, getRegisterID());
}

void CP_SlotControl::slotOpen(CP_SlotControl*)
{
    SI_SlotControlState::sendState(this, eSlot_Open, getRegisterID());
    if (up != nullptr) {
        up->slotOpen(this);
    }
}

void CP_SlotControl::sendSlotStopOk()
{
    pendingStates.clear();
    state = eSlot_Stop;
}

void CP_SlotControl::slotFadeIn()
{
    if (block != nullptr) {
        // An earlier fade still running would keep changing the opacity against the new one.
        block->stopAllActions();
        block->runAction(gfx::FadeIn::create(kFadeSeconds));
    }
}

void CP_SlotControl::slotFadeOut()
{
    if (block != nullptr) {
        block->stopAllActions();
        block->runAction(gfx::FadeOut::create(kFadeSeconds));
    }
}

void CP_SlotControl::setNeighbours(CP_SlotControl* leftSlot, CP_SlotControl* rightSlot, CP_SlotControl* upSlot,
                                   CP_SlotControl* downSlot)
{
    left = leftSlot;
    right = rightSlot;
    up = upSlot;
    down = downSlot;
}

bool CP_SlotControl::containsPoint(float x, float y) const
{
    // Half-open, so a point on the line between two cells belongs to one of them only.
    return x >= static_cast<float>(area.x1) && x < static_cast<float>(area.x2) && y >= static_cast<float>(area.y1) &&
           y < static_cast<float>(area.y2);
}

bool CP_SlotControl::isAtRest() const
{
    // A ready cell counts as resting even with entries queued; a stopped cell does so only with an
    // empty queue.
    return state == eSlot_Ready || (state == eSlot_Stop && pendingStates.empty());
}

bool CP_SlotControl::isSwapTarget(const CP_SlotControl* slot)
{
    return slot != nullptr && slot->state == eSlot_Ready;
}

} // namespace qv
