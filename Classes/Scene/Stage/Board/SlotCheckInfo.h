#pragma once

namespace qv {

class CP_SlotControl;

// One pending match check of the check action: a cell whose block has come to rest. It is
// evaluated once its column has had no new check for a moment.
class SlotCheckInfo {
public:
    static constexpr float kQuietSeconds = 0.1f;

    SlotCheckInfo(int column, int row, CP_SlotControl* slot);
    virtual ~SlotCheckInfo() = default;

    // Adds `dt`; true once the column has been quiet for longer than kQuietSeconds.
    bool update(float dt);
    static unsigned keyOf(int column, int row) { return static_cast<unsigned>(row * 16 + column); }

    float elapsed = 0.0f;     // seconds since the column's last check request
    int row;
    int column;
    CP_SlotControl* slot;     // borrowed
    unsigned key;             // row * 16 + column
};

} // namespace qv
