#pragma once

namespace qv {

// How many board blocks of each kind fill a character's gauge for that action (at least 1 each).
struct NeedsSlotInfo {
    int physical = 0;
    int magic = 0;
    int skill = 0;
    int defence = 0;
};

} // namespace qv
