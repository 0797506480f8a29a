/*
 * Collects, into a set the caller passes in, the slots of equal resting blocks that lie side by
 * side on one line. One scan walks the whole line and keeps runs of at least kRunLength; the other
 * grows a run outwards from a single slot and keeps it whatever its length. Both read the slots'
 * present states and blocks and change neither.
 */
#include "Scene/Stage/Board/CP_SlotLineControl.h"

#include "Scene/Stage/Board/CP_SlotControl.h"

namespace qv {

CP_SlotLineControl::CP_SlotLineControl(int index) : GameCommandProcess(kKind, kFlagNone, 6), index(index)
{
}

bool CP_SlotLineControl::isRestingBlock(const CP_SlotControl* slot)
{
    return slot != nullptr && (slot->getState() == eSlot_Ready || slot->getState() == eSlot_Check);
}

void CP_SlotLineControl::compareSlot(SlotSet& into)
{
    int pairs = 0;   // equal resting neighbours in a row so far
    CP_SlotControl* previous = nullptr;
    for (CP_SlotControl* slot : slots) {
        const bool continues = previous != nullptr && isRestingBlock(slot) && isRestingBlock(previous) &&
                               slot->getSlotEntity() != nullptr && previous->getSlotEntity() != nullptr &&
                               slot->getSlotEntityType() == previous->getSlotEntityType();
        if (continues) {
            ++pairs;
        } else {
            // Pairs are counted, not slots: three equal blocks in a row make two pairs, which is
            // kRunLength - 1.
            if (pairs >= kRunLength - 1) {
                sameSlot(into, previous, pairs);
            }
            pairs = 0;
        }
        previous = slot;
    }
    // A run that reaches the end of the line has no later slot to close it, so it is reported
    // here.
    if (pairs >= kRunLength - 1) {
        sameSlot(into, previous, pairs);
    }
}

void CP_SlotLineControl::sameSlot(SlotSet& into, CP_SlotControl* last, int count)
{
    CP_SlotControl* slot = last;
    // The bound is inclusive because `count` pairs join count + 1 slots.
    for (int i = 0; i <= count && slot != nullptr; ++i) {
        into.insert(slot);
        slot = previousOf(slot);
    }
}

void CP_SlotLineControl::compareSlot(CP_SlotControl* slot, SlotSet& into)
{
    // The 0 for a null slot is never compared, as compareRun returns first.
    compareRun(slot, slot != nullptr ? slot->getSlotEntityType() : 0, into);
}

void CP_SlotLineControl::compareRun(CP_SlotControl* slot, int kind, SlotSet& into)
{
    if (slot == nullptr || slot->getSlotEntity() == nullptr) {
        return;
    }
    auto isPartOfRun = [kind](const CP_SlotControl* s) {
        return isRestingBlock(s) && s->getSlotEntity() != nullptr && s->getSlotEntityType() == kind;
    };
    if (!isPartOfRun(slot)) {
        return;
    }
    int start = positionOf(slot);
    while (start > 0 && isPartOfRun(slots.getData(start - 1))) {
        --start;
    }
    for (int position = start; position < static_cast<int>(slots.size()); ++position) {
        CP_SlotControl* next = slots.getData(position);
        if (!isPartOfRun(next)) {
            break;
        }
        into.insert(next);
    }
}

} // namespace qv
