#pragma once

namespace qv {

class CP_SlotControl;

// One swap in progress: the two slots, and which of their blocks has finished its move.
class MoveAction {
public:
    MoveAction(CP_SlotControl* dragSlot, CP_SlotControl* otherSlot, int moveID);

    // Exchanges the two slots' blocks (each lands on its new cell's centre).
    void swapEntity();
    bool isArrived() const { return dragArrived && otherArrived; }

    CP_SlotControl* const dragSlot;   // the slot the finger started on
    CP_SlotControl* const otherSlot;  // the neighbour
    const int moveID;
    bool dragArrived = false;         // the dragged block has reached its goal
    bool otherArrived = false;
};

} // namespace qv
