#pragma once

#include "Scene/Stage/Board/CP_SlotActionControl.h"
#include "Scene/Stage/Board/SlotDropLine.h"
#include "Scene/Stage/Board/SlotProcess.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"

#include <array>

namespace qv {

class CP_SlotControl;

// Falling and refill: the blocks above an emptied cell fall into it, and for every emptied cell
// of a column a new random block comes in from above the board, stacked 48 points above the
// highest block; each falling block lands on its cell, which then asks for the match check.
//
// Made by the table's createAction, owned by the command pool. The blocks it holds carry the
// table pool's reference until they land in a slot (or, when the board ends, go back to the pool).
class CP_SlotDropActionControl : public CP_SlotActionControl {
public:
    // Blocks above this share of the design screen's height are hidden.
    static constexpr float kVisibleShare = 0.8f;

    CP_SlotDropActionControl(CP_SlotTableControl* table, float moveTime);
    ~CP_SlotDropActionControl() override;

    // Gives the blocks still held back to the table's pool.
    void exitCommandSource() override;
    int updateCommandSource(float dt) override;
    void subjectDispatch(SubjectInfo* info) override;
    void actionFinish() override;

    // Takes `slot` (and its block, if it still has one) into its column's refill.
    void addOpenSlot(CP_SlotControl* slot);
    // Brings new blocks into the column's emptied cells and sets the column falling, once the
    // column's open cells reach its top.
    void checkLineToProcessSlot(int column);
    // The block of a process that has arrived goes into its slot, which hears that it landed.
    void popSlotProcess(int column, int row);

    bool isAtRest() const;
    const SlotDropLine& getDropLine(int column) const { return lines[static_cast<std::size_t>(column)]; }
    const SlotProcess& getSlotProcess(int column, int row) const
    {
        return processes[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    }

private:
    const float moveTime;
    std::array<SlotDropLine, kSlotColumns> lines;
    std::array<std::array<SlotProcess, kSlotRows>, kSlotColumns> processes;  // [column][row]
};

} // namespace qv
