#pragma once

namespace qv {

class CP_SlotControl;
class Entity;

// One falling block and the cell it falls to. The block accelerates with the move time, is
// pushed by a faster block that catches up with it from above, and lands exactly on the cell's
// centre. Owned by the drop action.
class SlotProcess {
public:
    // Moves the block one frame on; `above` is the process of the cell above (or null), whose
    // speed it takes a share of when the two blocks touch. `visibleBelow` is the height above
    // which a block is hidden. True once the block has arrived.
    bool update(float dt, SlotProcess* above, float visibleBelow);
    // Back to inactive, with no slot or block.
    void reset();

    CP_SlotControl* slot = nullptr;   // the target cell
    Entity* block = nullptr;          // borrowed from the drop line
    float moveTime = 0.0f;            // seconds; sets the acceleration
    float speed = 0.0f;               // points per frame
    bool active = false;
};

} // namespace qv
