#pragma once

namespace qv {

// The round settings of one game mode.
struct RoundDataInfo {
    int mode = 0;
    int roundMax = 0;        // rounds per battle; 0 = until one side falls
    float roundTime = 0.0f;  // seconds per round
};

} // namespace qv
