#pragma once

namespace qv {

// The board's shape on the layout canvas: 6 columns (j, growing to the right) by 6 rows (i,
// growing upwards; row 0 is the bottom row) of 48-point cells. Cell (j, i) spans x from
// 48 + 48 j to 96 + 48 j and y from 92 + 48 i to 140 + 48 i.
constexpr int kSlotColumns = 6;
constexpr int kSlotRows = 6;
constexpr int kSlotSize = 48;
constexpr int kSlotTableLeft = 48;
constexpr int kSlotTableBottom = 92;

constexpr int slotLeft(int column) { return kSlotTableLeft + kSlotSize * column; }
constexpr int slotBottom(int row) { return kSlotTableBottom + kSlotSize * row; }

} // namespace qv
