#pragma once

#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"
#include "Kernel/VectorWrap.h"
#include "Scene/Stage/Board/BorrowedItem.h"
#include "Scene/Stage/Board/SlotSet.h"

namespace qv {

class CP_SlotControl;

// One row or column of the board, which lists the runs of equal resting blocks along it. The
// row and column kinds differ only in the slot's place along the line and the neighbour they
// follow backwards, which is all they define. Made by the table, owned by the command pool; the slots are borrowed.
class CP_SlotLineControl : public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = 0x40009;
    static constexpr int kRunLength = 3;    // the shortest run that matches

    explicit CP_SlotLineControl(int index);

    int updateCommandSource(float) override { return 0; }

    // Adds every run of three or more resting equal blocks of the whole line to `into`.
    virtual void compareSlot(SlotSet& into);
    // Adds the longest run of resting blocks of the slot's kind through `slot` to `into`.
    virtual void compareSlot(CP_SlotControl* slot, SlotSet& into);
    // The same for blocks of `kind` (nothing when the slot's own block is of another kind).
    void compareRun(CP_SlotControl* slot, int kind, SlotSet& into);
    // Adds the run that ends at `last` and has `count` more slots behind it (count + 1 slots).
    virtual void sameSlot(SlotSet& into, CP_SlotControl* last, int count);

    void addSlot(CP_SlotControl* slot) { slots.insertData(slot); }
    int getIndex() const { return index; }
    const VectorWrap<CP_SlotControl, BorrowedItem<CP_SlotControl>>& getSlots() const { return slots; }

    // Resting blocks (ready or waiting for the check) can form runs; the others cut them.
    static bool isRestingBlock(const CP_SlotControl* slot);

protected:
    // The slot's place along the line, and the neighbour before it.
    virtual int positionOf(const CP_SlotControl* slot) const = 0;
    virtual CP_SlotControl* previousOf(const CP_SlotControl* slot) const = 0;

    const int index;    // the row or column
    VectorWrap<CP_SlotControl, BorrowedItem<CP_SlotControl>> slots;  // in line order
};

} // namespace qv
