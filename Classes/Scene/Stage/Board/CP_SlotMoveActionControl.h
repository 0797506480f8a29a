#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Nodes/Node.h"
#include "Kernel/MapWrap.h"
#include "Scene/Stage/Board/CP_SlotActionControl.h"
#include "Scene/Stage/Board/MoveAction.h"

namespace qv {

class CP_SlotControl;

// The swap: the two blocks trade places in the move time. If the swap lines up three or more
// resting blocks in either slot's row or column it stands, and the slots in those runs go on to
// the match check; otherwise the blocks move back, and both slots are checked (and find nothing).
//
// Made by the table's createAction, owned by the command pool. An engine object, because the
// blocks' move actions call it back.
class CP_SlotMoveActionControl : public gfx::Ref, public CP_SlotActionControl {
public:
    CP_SlotMoveActionControl(CP_SlotTableControl* table, float moveTime);

    int updateCommandSource(float) override { return 0; }
    // Both stop every swap under way (a scene change ends the board without exits, and a swap's
    // callbacks must not reach slots that have gone).
    void exitCommandSource() override;
    void cancelCommand() override;
    void subjectDispatch(SubjectInfo* info) override;
    void actionFinish() override;

    // Starts the swap of `dragSlot`'s block with `otherSlot`'s.
    void moveSlot(CP_SlotControl* otherSlot, CP_SlotControl* dragSlot);
    // A block has reached the other cell (`data` carries the swap id).
    void reciverMoveEnd(gfx::Node* block, void* data);
    // A block has come back to its own cell after a swap that matched nothing.
    void reciverMoveBack(gfx::Node* block, void* data);

    int getMoveCount() const { return static_cast<int>(moves.size()); }

private:
    using Arrival = void (CP_SlotMoveActionControl::*)(gfx::Node*, void*);

    // Moves each slot's block to the partner's cell, then calls `arrival` for each block.
    void moveBlocks(MoveAction& move, Arrival arrival);
    // Marks `block` as arrived; the swap when both blocks are there, else null.
    MoveAction* markArrived(gfx::Node* block, void* data);
    // Both blocks are in the other cell: the swap stands if it lines up a run, else it goes back.
    void swapArrived(MoveAction& move);
    // Both blocks are home again.
    void backArrived(MoveAction& move);
    // Stops the blocks of every swap on their slots' cells and forgets the swaps.
    void stopMoves();

    inline static int gMoveID = 0;   // swap ids drawn so far; the first swap gets 1
    const float moveTime;            // seconds
    MapWrap<int, MoveAction> moves;  // swaps in progress, by swap id
};

} // namespace qv
