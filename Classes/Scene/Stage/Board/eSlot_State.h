#pragma once

namespace qv {

// The states of one board cell (CP_SlotControl). 145 to 151 are states a cell can be in; 152 to
// 155 are requests that the cell's state machine turns into one of those. The numbers travel in
// SI_SlotControlState messages.
enum eSlot_State : int {
    eSlot_Stop = 145,        // board not running yet, or just reset
    eSlot_Open = 147,        // waiting to be refilled from above
    eSlot_Delete = 148,      // the block is part of a match and is being removed
    eSlot_Move = 149,        // the block is being swapped
    eSlot_Check = 150,       // the block waits for the match check
    eSlot_Ready = 151,       // at rest: the block can be dragged
    eSlot_Landed = 152,      // request: a falling block has arrived in the cell
    eSlot_MoveEnd = 153,     // request: the swap animation of the cell has ended
    eSlot_MoveDelete = 154,  // request: remove the block while it is moving
    eSlot_DeleteEnd = 155,   // request: the removal of the cell's block has started
};

// Orders two states by value (true when `first` comes before `second`).
bool sortState(eSlot_State first, eSlot_State second);

} // namespace qv
