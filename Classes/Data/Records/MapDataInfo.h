#pragma once

namespace qv {

// One campaign map (a castle): its number and the opponent met there.
struct MapDataInfo {
    int mapIndex = 0;
    int unit = 0;   // the opponent's character index
    int level = 0;  // the opponent's level
};

} // namespace qv
