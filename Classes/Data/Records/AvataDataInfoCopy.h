#pragma once

#include "Data/Records/AvataDataInfo.h"

namespace qv {

// A character record that battle and screens keep for themselves: a deep copy of a character
// of the table, which may be scaled to a level without touching the table's record.
class AvataDataInfoCopy : public AvataDataInfo {
public:
    explicit AvataDataInfoCopy(const AvataDataInfo& source) { copyFrom(source); }

    // Scales hp, defence and the three damages to `level` (each value v becomes
    // int(v + v x 0.1 x level), all from the values before the call) and sets the level.
    void levelUp(int level);
    // v x 0.1 x level: what `levelUp` adds to a value.
    static float levelUpData(int level, float value);
};

} // namespace qv
