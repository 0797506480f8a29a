/*
 * Plays the battle by looking up live processes in the command pool, reading the board into a grid
 * of kinds and sending touches through the finger. One call before each frame performs at most one
 * touch phase: a queued one, else the press on a hint, else the press of a new drag. The press
 * goes out at once and its remaining phases wait in `pending`, which is emptied before anything
 * new begins. Nothing found in the pool is kept between frames; each lookup starts afresh.
 */
#include "Host/Headless/StagePlayer.h"

#include "Scene/Stage/Board/BoardPlayer.h"

#include "Engine/Director/Director.h"
#include "Host/Headless/HeadlessGame.h"
#include "Kernel/CommandProcess.h"
#include "Kernel/GameCommandPool.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"
#include "Scene/Stage/Battle/CP_BattleBarControl.h"
#include "Scene/Stage/Battle/CP_RevivalControl.h"
#include "Scene/Stage/Battle/CP_RoundControl.h"
#include "Scene/Stage/Battle/CP_TutorialControl.h"
#include "Scene/Stage/Board/CP_SlotControl.h"
#include "Scene/Stage/Board/CP_SlotTableControl.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"
#include "Scene/Stage/Resource/MatchUI.h"

#include <array>

namespace qv {

namespace {

using Grid = std::array<std::array<int, kSlotRows>, kSlotColumns>;   // [column][row]: block kind

// Returns the first process that has both the kind and the type T. One that shares the number but
// is another class is passed over, and the search goes on.
template <typename T>
T* findProcess(int kind)
{
    CommandProcess* pool = GameCommandPool::getPointer()->getCommandProcess();
    for (GameCommandProcess* process : *pool) {
        if (process->kind == kind) {
            if (auto* found = dynamic_cast<T*>(process)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The run of one kind through (column, row) along (dc, dr), both ways.
int runLength(const Grid& grid, int column, int row, int dc, int dr)
{
    // The cell itself counts once, then each direction adds its equal neighbours up to the edge.
    // In a row of kinds 5 5 5 2, asking at column 1 gives 1 + 1 + 1 = 3.
    const int kind = grid[column][row];
    int length = 1;
    for (int sign : {1, -1}) {
        int c = column + sign * dc;
        int r = row + sign * dr;
        while (c >= 0 && c < kSlotColumns && r >= 0 && r < kSlotRows && grid[c][r] == kind) {
            ++length;
            c += sign * dc;
            r += sign * dr;
        }
    }
    return length;
}

bool makesLine(const Grid& grid, int column, int row)
{
    // Kind 0 is ruled out first, or three neighbouring cells of 0 would pass as a line.
    return grid[column][row] != 0 && (runLength(grid, column, row, 1, 0) >= 3 || runLength(grid, column, row, 0, 1) >= 3);
}

} // namespace

StagePlayer::Finger StagePlayer::headlessFinger(HeadlessGame& game)
{
    gfx::HeadlessBackend* backend = &game.getBackend();
    // The three phases share touch id 1, so the backend sees one finger. They hold a plain pointer
    // to the backend, so the finger must not be used after the game is gone.
    return Finger{[backend](gfx::Point at) { backend->touchBegan(1, at); },
                  [backend](gfx::Point at) { backend->touchMoved(1, at); },
                  [backend](gfx::Point at) { backend->touchEnded(1, at); }};
}

CP_SlotTableControl* StagePlayer::findTable()
{
    return findProcess<CP_SlotTableControl>(CP_SlotTableControl::kKind);
}

CP_RoundControl* StagePlayer::findRound()
{
    return findProcess<CP_RoundControl>(CP_RoundControl::kKind);
}

CP_RevivalControl* StagePlayer::findRevival()
{
    return findProcess<CP_RevivalControl>(CP_RevivalControl::kKind);
}

CP_BattleBarControl* StagePlayer::findBar(int kind)
{
    return findProcess<CP_BattleBarControl>(kind);
}

std::optional<StagePlayer::Swap> StagePlayer::chooseSwap() const
{
    CP_SlotTableControl* table = findTable();
    if (table == nullptr) {
        return std::nullopt;
    }
    Grid grid{};
    for (int column = 0; column < kSlotColumns; ++column) {
        for (int row = 0; row < kSlotRows; ++row) {
            CP_SlotControl* slot = table->getSlot(column, row);
            // A single missing or unready slot rejects the whole board, so no swap is judged on a
            // partly read grid.
            if (slot == nullptr || slot->getState() != eSlot_Ready) {
                return std::nullopt;
            }
            grid[column][row] = slot->getSlotEntityType();
        }
    }
    if (chooser != nullptr) {
        BoardKinds board;
        board.cells = grid;
        const std::optional<SwapOutcome> best = chooser->chooseSwap(board);
        // With a chooser set its answer is final: none from it does not fall back to the scan
        // below.
        if (!best) {
            return std::nullopt;
        }
        return Swap{best->move.column, best->move.row, best->move.toColumn, best->move.toRow};
    }
    for (int row = 0; row < kSlotRows; ++row) {
        for (int column = 0; column < kSlotColumns; ++column) {
            // Right and up are enough: the pair with a left or lower neighbour is tried from that
            // neighbour, so each pair is tested once.
            for (auto [dc, dr] : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int toColumn = column + dc;
                const int toRow = row + dr;
                if (toColumn >= kSlotColumns || toRow >= kSlotRows) {
                    continue;
                }
                Grid swapped = grid;
                std::swap(swapped[column][row], swapped[toColumn][toRow]);
                // Both ends are tested, since the swap moves two blocks and either may complete a
                // line.
                if (makesLine(swapped, column, row) || makesLine(swapped, toColumn, toRow)) {
                    return Swap{column, row, toColumn, toRow};
                }
            }
        }
    }
    return std::nullopt;
}

void StagePlayer::beforeFrame(bool passive)
{
    // The short-circuit order keeps this to one action a frame. A passive player still finishes
    // touches and taps hints.
    if (!finishTouch() && !tapHint() && !passive) {
        startSwap();
    }
}

bool StagePlayer::finishTouch()
{
    if (pending.empty()) {
        return false;
    }
    // Copied out because pop_front destroys the queued function, which must still be alive when
    // called.
    const std::function<void()> next = pending.front();
    pending.pop_front();
    next();
    return true;
}

bool StagePlayer::tapHint()
{
    CP_TutorialControl* hint = findProcess<CP_TutorialControl>(CP_TutorialControl::kKind);
    if (hint == nullptr || hint->isBusy() || hint->getShownPicture() == nullptr) {
        return false;
    }
    // The hint is read: a tap in the middle of the screen shows the next page.
    const gfx::Size size = gfx::Director::getInstance()->getWinSize();
    const gfx::Point middle(size.width / 2, size.height / 2);
    finger.down(middle);
    // The release waits for the next frame, so a tap takes two frames.
    pending.push_back([this, middle] { finger.up(middle); });
    ++hintTaps;
    return true;
}

bool StagePlayer::startSwap()
{
    const std::optional<Swap> swap = chooseSwap();
    GameScene* scene = GameScenePool::getPointer()->getCurrentScene();
    GfxBuilderUI* screen = scene != nullptr ? scene->findScreen(MatchUI::kScreenID) : nullptr;
    if (!swap || screen == nullptr) {
        return false;
    }
    // Cell centres on the layout canvas, into the world through the screen's placement.
    auto centre = [screen](int column, int row) {
        return screen->convertToWorldSpace(gfx::Point(static_cast<float>(slotLeft(column) + kSlotSize / 2),
                                                      static_cast<float>(slotBottom(row) + kSlotSize / 2)));
    };
    // Both ends are fixed now and captured by value, so the later phases don't read the board
    // again.
    const gfx::Point from = centre(swap->column, swap->row);
    const gfx::Point to = centre(swap->toColumn, swap->toRow);
    finger.down(from);
    // The queued phases capture this player's address, so it must stay in place until they have
    // run.
    pending.push_back([this, to] { finger.move(to); });
    pending.push_back([this, to] { finger.up(to); });
    // Counted when the drag begins, whatever the board then makes of it.
    ++moves;
    return true;
}

} // namespace qv
