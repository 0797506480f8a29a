/*
 * Carries a swap through one or two animated trips. A move request leads to moveSlot, which files
 * a MoveAction under a new id and sends both blocks to each other's cells; each arrival callback
 * brings the id back, and markArrived holds the flow until both halves are in. swapArrived then
 * exchanges the blocks between the slots and scans their lines. With a run, the slots are sent
 * their next states and the record is deleted; without one, the same record serves the trip back,
 * and backArrived undoes the exchange.
 */
#include "Scene/Stage/Board/CP_SlotMoveActionControl.h"

#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/Sequence.h"
#include "Kernel/MessageCast.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_ColSlotLineControl.h"
#include "Scene/Stage/Board/CP_RowSlotLineControl.h"
#include "Scene/Stage/Board/CP_SlotControl.h"
#include "Scene/Stage/Board/CP_SlotTableControl.h"
#include "Scene/Stage/Board/SI_SlotControlState.h"
#include "Scene/Stage/Board/SI_SlotMoveActionInfo.h"
#include "Scene/Stage/Board/SlotSet.h"

#include <cstdint>

namespace qv {

namespace {

// The pointer carries the number itself and is never dereferenced. An id can still be looked up
// after its swap has been deleted, where a pointer to the record would dangle.
void* idData(int moveID)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(moveID));
}

int idOf(void* data)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(data));
}

// The whole-line runs through the row and the column of `slot`.
void scanLines(CP_SlotTableControl* table, CP_SlotControl* slot, SlotSet& into)
{
    if (CP_SlotLineControl* row = table->getRowSlotLine(slot->getRow())) {
        row->compareSlot(into);
    }
    if (CP_SlotLineControl* column = table->getColSlotLine(slot->getColumn())) {
        column->compareSlot(into);
    }
}

} // namespace

CP_SlotMoveActionControl::CP_SlotMoveActionControl(CP_SlotTableControl* table, float moveTime)
    : CP_SlotActionControl(table, eSlotAction_Move), moveTime(moveTime)
{
}

void CP_SlotMoveActionControl::subjectDispatch(SubjectInfo* info)
{
    auto* request = messageAs<SI_SlotMoveActionInfo>(info);
    if (request == nullptr || request->code != SI_SlotMoveActionInfo::kCode) {
        return;
    }
    request->successMsg();
    if (request->dragSlot != nullptr && request->otherSlot != nullptr) {
        moveSlot(request->otherSlot, request->dragSlot);
    }
}

void CP_SlotMoveActionControl::exitCommandSource()
{
    stopMoves();
}

void CP_SlotMoveActionControl::cancelCommand()
{
    stopMoves();
}

void CP_SlotMoveActionControl::stopMoves()
{
    // The popped record is deleted at the end of the pass. Stopping a block's actions also drops
    // the callback at the end of its sequence, so no arrival is reported for a swap that has been
    // stopped.
    while (MoveAction* move = moves.pop()) {
        for (CP_SlotControl* slot : {move->dragSlot, move->otherSlot}) {
            if (Entity* block = slot->getSlotEntity()) {
                block->stopAllActions();
                slot->setSlotEntity(block);
            }
        }
        delete move;
    }
}

void CP_SlotMoveActionControl::actionFinish()
{
    registryExcute();
}

void CP_SlotMoveActionControl::moveSlot(CP_SlotControl* otherSlot, CP_SlotControl* dragSlot)
{
    auto* move = new MoveAction(dragSlot, otherSlot, ++gMoveID);
    moves.insertData(move->moveID, move);
    moveBlocks(*move, &CP_SlotMoveActionControl::reciverMoveEnd);
}

// Serves both trips, because the target is always the partner's cell. On the way out, each slot
// still holds its own block. On the way back swapEntity has already run, so the block that started
// in the drag slot belongs to the other slot, and its partner's cell is the one it came from.
void CP_SlotMoveActionControl::moveBlocks(MoveAction& move, Arrival arrival)
{
    const int moveID = move.moveID;
    for (CP_SlotControl* from : {move.dragSlot, move.otherSlot}) {
        CP_SlotControl* to = from == move.dragSlot ? move.otherSlot : move.dragSlot;
        Entity* block = from->getSlotEntity();
        if (block == nullptr) {
            // An empty cell has nothing to move: its half of the swap is there at once.
            (from == move.dragSlot ? move.dragArrived : move.otherArrived) = true;
            continue;
        }
        block->stopAllActions();
        block->runAction(gfx::Sequence::create({gfx::MoveTo::create(moveTime, to->getSlotEntityPosition()),
                                                gfx::CallFunc::create(this, arrival, idData(moveID))}));
    }
}

MoveAction* CP_SlotMoveActionControl::markArrived(gfx::Node* block, void* data)
{
    MoveAction* move = moves.getData(idOf(data));
    // An id that is no longer in the map belongs to a swap that has ended, and its arrival is
    // ignored.
    if (move == nullptr || block == nullptr) {
        return nullptr;
    }
    // Compares with the blocks the slots hold now, so the test works before and after swapEntity.
    if (block == move->dragSlot->getSlotEntity()) {
        move->dragArrived = true;
    } else if (block == move->otherSlot->getSlotEntity()) {
        move->otherArrived = true;
    }
    return move->isArrived() ? move : nullptr;
}

void CP_SlotMoveActionControl::reciverMoveEnd(gfx::Node* block, void* data)
{
    if (MoveAction* move = markArrived(block, data)) {
        swapArrived(*move);
    }
}

void CP_SlotMoveActionControl::swapArrived(MoveAction& move)
{
    move.swapEntity();
    // The scan counts only resting blocks: for this moment the two swapped ones are.
    move.dragSlot->setState(eSlot_Check);
    move.otherSlot->setState(eSlot_Check);
    SlotSet runs;
    scanLines(table, move.otherSlot, runs);
    scanLines(table, move.dragSlot, runs);
    // Both return to the moving state before the result is acted on, so blocks about to travel
    // back do not count as resting in another scan.
    move.dragSlot->setState(eSlot_Move);
    move.otherSlot->setState(eSlot_Move);

    if (runs.empty()) {
        // The record is used again for the trip back, so the arrivals of the first trip must be
        // cleared before moveBlocks sets new ones.
        move.dragArrived = false;
        move.otherArrived = false;
        moveBlocks(move, &CP_SlotMoveActionControl::reciverMoveBack);
        if (move.isArrived()) {
            backArrived(move);
        }
        return;
    }
    // The swap stands; the check action makes the real match decision.
    for (CP_SlotControl* slot : runs) {
        const bool swapped = slot == move.dragSlot || slot == move.otherSlot;
        SI_SlotControlState::sendState(slot, swapped ? eSlot_MoveEnd : eSlot_Check, getRegisterID());
    }
    // A swap may line up a run for only one of the two blocks. The partner outside the runs must
    // leave the moving state too, and the count test keeps a slot from being told twice.
    for (CP_SlotControl* slot : {move.dragSlot, move.otherSlot}) {
        if (runs.count(slot) == 0) {
            SI_SlotControlState::sendState(slot, eSlot_MoveEnd, getRegisterID());
        }
    }
    // This ends the record behind `move`, so it has to stay the last use of it.
    moves.deleteData(move.moveID);
}

void CP_SlotMoveActionControl::reciverMoveBack(gfx::Node* block, void* data)
{
    if (MoveAction* move = markArrived(block, data)) {
        backArrived(*move);
    }
}

void CP_SlotMoveActionControl::backArrived(MoveAction& move)
{
    // The second exchange undoes the one in swapArrived: each slot holds the block it had before
    // the swap.
    move.swapEntity();
    SI_SlotControlState::sendState(move.dragSlot, eSlot_MoveEnd, getRegisterID());
    SI_SlotControlState::sendState(move.otherSlot, eSlot_MoveEnd, getRegisterID());
    moves.deleteData(move.moveID);
}

} // namespace qv
