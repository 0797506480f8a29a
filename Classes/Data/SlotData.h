#pragma once

#include <string>

namespace qv {

// One block kind of slotinfo.sm: its pictures on the board and in the battle bar, and the flash
// shown when a block of the kind is removed. Owned by the slot table, and deep-copied into the
// board's messages.
class SlotData {
public:
    virtual ~SlotData() = default;

    std::string name;           // the element name of the record
    int slotType = 0;           // the block kind: 1 attack, 2 magic, 3 guard, 4 skill
    std::string tableSlot;      // board picture (attribute tableslot)
    std::string barSlot;        // battle-bar picture (attribute barslot)
    std::string effect;         // removal flash picture
};

} // namespace qv
