#pragma once

#include "Scene/Stage/Board/SlotTableGeometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace qv {

class CP_SlotTableControl;

// What the board shows, as block kinds (1 attack, 2 magic, 3 guard, 4 skill; 0 for an empty cell
// or a block that is moving and cannot take part in a line). Indexed [column][row], row 0 at the
// bottom, as the slot table is.
struct BoardKinds {
    std::array<std::array<int, kSlotRows>, kSlotColumns> cells{};

    int at(int column, int row) const { return cells[column][row]; }
    int& at(int column, int row) { return cells[column][row]; }

    // The resting blocks of `table`; cells without one are 0.
    static BoardKinds read(const CP_SlotTableControl& table);
};

// One cell of the board.
struct BoardCell {
    int column = 0;
    int row = 0;

    auto operator<=>(const BoardCell&) const = default;
};

// A swap of two neighbouring cells, as a finger would drag it: from (column, row) to the cell
// beside it.
struct SwapMove {
    int column = 0;
    int row = 0;
    int toColumn = 0;
    int toRow = 0;

    bool operator==(const SwapMove&) const = default;
};

// What one swap would do, following the board's own rules: the runs it makes, the points each
// removed block sends to its gauge (1, or 2 for a block of a four or of a crossing, 3 for a
// block of a five), and the cascades that the blocks already on the board make as they fall.
// Blocks that would fall in from above are not known, so cascades that need them are not counted.
struct SwapOutcome {
    SwapMove move;
    std::vector<BoardCell> firstRemoval;  // the cells the swap itself empties, in board order
    std::array<int, 5> charge{};  // points per block kind, [1] attack .. [4] skill
    int removed = 0;              // blocks removed, cascades included
    int fours = 0;                // runs of exactly four
    int fives = 0;                // runs of five or more
    int crossings = 0;            // runs that cross another run of the same removal
    int cascades = 0;             // removals after the first one

    // All points sent to the gauges: the value the player weighs swaps by.
    int value() const;
};

// Finds every swap that removes blocks on a board, and chooses one: the one of the greatest
// value, a seeded draw among equals so that play varies from seed to seed but a seed always
// plays the same. The player keeps its own random sequence and never draws from the game's.
class BoardPlayer {
public:
    explicit BoardPlayer(std::uint32_t seed) : random(seed) {}

    // Every swap of neighbouring cells that makes a run, in board order (columns, then rows,
    // right before up), with what it would do.
    static std::vector<SwapOutcome> listSwaps(const BoardKinds& board);
    // What swapping the two cells of `move` would do (a swap that makes no run removes nothing).
    static SwapOutcome evaluate(const BoardKinds& board, const SwapMove& move);

    // The best swap on `board`, or none when no swap makes a run.
    std::optional<SwapOutcome> chooseSwap(const BoardKinds& board);

private:
    std::mt19937 random;
};

} // namespace qv
