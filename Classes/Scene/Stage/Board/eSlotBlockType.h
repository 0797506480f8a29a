#pragma once

namespace qv {

// The four block kinds of the board (the `slottype` of the slot data) and "no kind". A gauge's
// process kind and its character maximum follow from the block kind.
enum eSlotBlockType : int {
    eSlotBlock_None = 0,
    eSlotBlock_Attack = 1,
    eSlotBlock_Magic = 2,
    eSlotBlock_Guard = 3,
    eSlotBlock_Skill = 4,
};

constexpr int kSlotBlockTypeCount = 4;

constexpr bool isSlotBlockType(int kind)
{
    return kind >= eSlotBlock_Attack && kind <= eSlotBlock_Skill;
}

} // namespace qv
