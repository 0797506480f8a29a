/*
 * Refills the board column by column: cells reported open are gathered with the blocks still in
 * them, new blocks are stacked above, and each block falls until it lands in its cell. A drop
 * command goes to addOpenSlot and on to checkLineToProcessSlot, which pairs every open cell of the
 * run with a block in a process; updateCommandSource then moves the processes frame by frame.
 * Lines and processes share the same column and row indexes, row 0 being the lowest, and
 * popSlotProcess clears both entries when a block lands.
 */
#include "Scene/Stage/Board/CP_SlotDropActionControl.h"

#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_SlotControl.h"
#include "Scene/Stage/Board/CP_SlotTableControl.h"
#include "Scene/Stage/Board/SI_SlotControlState.h"
#include "Scene/Stage/Board/SI_SlotDropActionInfo.h"
#include "Scene/Stage/Board/SI_SlotStopCheck.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qv {

namespace {

constexpr int kTopRow = kSlotRows - 1;

} // namespace

CP_SlotDropActionControl::CP_SlotDropActionControl(CP_SlotTableControl* table, float moveTime)
    : CP_SlotActionControl(table, eSlotAction_Drop), moveTime(moveTime)
{
}

// After a normal exit the lines hold no blocks and this loop does nothing. Otherwise the
// references are dropped here directly, without the table's pool.
CP_SlotDropActionControl::~CP_SlotDropActionControl()
{
    // A process that ends without its exit (a scene change) still lets go of its blocks.
    for (SlotDropLine& line : lines) {
        for (Entity*& block : line.blocks) {
            if (Entity* held = std::exchange(block, nullptr)) {
                held->stopAllActions();
                held->removeFromParent(false);
                held->dropReference();
            }
        }
    }
}

// Blocks still held go back through the table, and the processes pointing at them are reset in the
// same pass, so none keeps a block that the pool can hand out again.
void CP_SlotDropActionControl::exitCommandSource()
{
    for (std::size_t column = 0; column < lines.size(); ++column) {
        for (Entity*& block : lines[column].blocks) {
            if (block != nullptr) {
                table->slotEntitypush(std::exchange(block, nullptr));
            }
        }
        lines[column].openSlots.fill(nullptr);
        for (SlotProcess& process : processes[column]) {
            process.reset();
        }
    }
}

void CP_SlotDropActionControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    if (command->code == SI_SlotDropActionInfo::kCode) {
        command->successMsg();
        addOpenSlot(messageCast<SI_SlotDropActionInfo>(*command).slot);
    } else if (command->code == SI_SlotStopCheck::kCode && !isAtRest()) {
        messageCast<SI_SlotStopCheck>(*command).reportBusy();
    }
}

void CP_SlotDropActionControl::actionFinish()
{
    registryExcute();
}

bool CP_SlotDropActionControl::isAtRest() const
{
    for (const auto& column : processes) {
        for (const SlotProcess& process : column) {
            if (process.active) {
                return false;
            }
        }
    }
    return true;
}

// Records the cell as open and takes over its block, leaving the slot empty while the block falls.
// A cell already recorded keeps its entry. The range check keeps the array indexes below valid.
void CP_SlotDropActionControl::addOpenSlot(CP_SlotControl* slot)
{
    if (slot == nullptr) {
        return;
    }
    const int column = slot->getColumn();
    const int row = slot->getRow();
    if (column < 0 || column >= kSlotColumns || row < 0 || row >= kSlotRows) {
        return;
    }
    SlotDropLine& line = lines[static_cast<std::size_t>(column)];
    const auto at = static_cast<std::size_t>(row);
    if (line.openSlots[at] == nullptr) {
        line.openSlots[at] = slot;
    }
    if (Entity* block = slot->getSlotEntity()) {
        if (Entity* held = std::exchange(line.blocks[at], block); held != nullptr && held != block) {
            // A row holds one block; one already there would otherwise be lost from the board.
            table->slotEntitypush(held);
        }
        slot->setSlotEntity(nullptr);
    }
    checkLineToProcessSlot(column);
}

void CP_SlotDropActionControl::checkLineToProcessSlot(int column)
{
    SlotDropLine& line = lines[static_cast<std::size_t>(column)];
    // Only the open cells that reach down from the top take part.
    int lowestOpen = kSlotRows;
    // Walks down from the top until it meets a closed cell. With just the top two rows open,
    // lowestOpen ends at kSlotRows - 2; with the top cell closed it stays kSlotRows and the column
    // waits for a later call.
    while (lowestOpen > 0 && line.openSlots[static_cast<std::size_t>(lowestOpen - 1)] != nullptr) {
        --lowestOpen;
    }
    if (lowestOpen == kSlotRows) {
        return;
    }
    std::vector<int> emptyRows;
    Entity* reference = nullptr;
    for (int row = kTopRow; row >= lowestOpen; --row) {
        Entity* block = line.blocks[static_cast<std::size_t>(row)];
        if (block == nullptr) {
            emptyRows.push_back(row);
        } else if (reference == nullptr) {
            reference = block;
        }
    }
    if (emptyRows.empty()) {
        return;
    }
    CP_SlotControl* topSlot = line.openSlots[kTopRow];
    // Going from the highest empty row down keeps the remaining row numbers right, as each
    // rotation moves only that row and those above it. Open rows holding A, empty, B, empty from
    // the bottom up become A, empty, B, N1 and then A, B, N1, N2; N1 starts one slot size above B,
    // N2 one above N1.
    for (const int row : emptyRows) {
        // The blocks above the empty row move down one row; a new one joins at the top.
        std::rotate(line.blocks.begin() + row, line.blocks.begin() + row + 1, line.blocks.end());
        Entity* block = table->slotEntityPop();
        const gfx::Point below = reference != nullptr ? reference->getPosition() : topSlot->getSlotEntityPosition();
        block->setVisible(false);
        block->setPosition(gfx::Point(topSlot->getSlotEntityPosition().x, below.y + kSlotSize));
        line.blocks[kTopRow] = block;
        reference = block;
    }
    // The whole open run is set up again, blocks already falling included, because the rotation
    // may have given a row another block. Speeds restart at zero; positions stay.
    for (int row = kTopRow; row >= lowestOpen; --row) {
        const auto at = static_cast<std::size_t>(row);
        SlotProcess& process = processes[static_cast<std::size_t>(column)][at];
        process.slot = line.openSlots[at];
        process.block = line.blocks[at];
        process.active = true;
        process.speed = 0.0f;
        process.moveTime = moveTime;
    }
}

int CP_SlotDropActionControl::updateCommandSource(float dt)
{
    const float visibleBelow = kVisibleShare * static_cast<float>(gScreenHeight);
    std::vector<std::pair<int, int>> arrived;
    for (int column = 0; column < kSlotColumns; ++column) {
        SlotProcess* above = nullptr;
        for (int row = kTopRow; row >= 0; --row) {
            SlotProcess& process =
                processes[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            if (!process.active) {
                // A landed block no longer pushes; the blocks below it still fall.
                above = nullptr;
                continue;
            }
            if (process.update(dt, above, visibleBelow)) {
                arrived.emplace_back(column, row);
            }
            above = &process;
        }
    }
    // Landing waits until the walk is over: popSlotProcess resets the process, which the block
    // below would still have been given as the one above it.
    for (const auto& [column, row] : arrived) {
        popSlotProcess(column, row);
    }
    return 0;
}

void CP_SlotDropActionControl::popSlotProcess(int column, int row)
{
    const auto at = static_cast<std::size_t>(row);
    SlotDropLine& line = lines[static_cast<std::size_t>(column)];
    SlotProcess& process = processes[static_cast<std::size_t>(column)][at];
    CP_SlotControl* slot = process.slot;
    Entity* block = process.block;
    line.openSlots[at] = nullptr;
    line.blocks[at] = nullptr;
    process.reset();
    if (slot == nullptr) {
        return;
    }
    // The block is in its slot before the landed state goes out, so a receiver that looks into the
    // cell finds it filled.
    slot->setSlotEntity(block);
    SI_SlotControlState::sendState(slot, eSlot_Landed, getRegisterID());
}

} // namespace qv
