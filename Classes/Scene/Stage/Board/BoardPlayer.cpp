#include "Scene/Stage/Board/BoardPlayer.h"

#include "Scene/Stage/Board/CP_SlotControl.h"
#include "Scene/Stage/Board/CP_SlotLineControl.h"
#include "Scene/Stage/Board/CP_SlotTableControl.h"

#include <algorithm>
#include <numeric>

namespace qv {

namespace {

constexpr int kRun = 3;
constexpr int kDoubleRun = 4;
constexpr int kTripleRun = 5;

using Cell = BoardCell;

// How the blocks of one removal were marked: a block of a four or a crossing sends 2 points, of
// a five 3; a block marked both ways sends 2, as the removal looks the double mark up first.
struct Marks {
    std::array<std::array<bool, kSlotRows>, kSlotColumns> matched{};
    std::array<std::array<bool, kSlotRows>, kSlotColumns> doubled{};
    std::array<std::array<bool, kSlotRows>, kSlotColumns> tripled{};
    bool any = false;
};

bool onBoard(int column, int row)
{
    return column >= 0 && column < kSlotColumns && row >= 0 && row < kSlotRows;
}

// The cells of `kind` in an unbroken line through (column, row) along (dColumn, dRow).
std::vector<Cell> runThrough(const BoardKinds& board, int column, int row, int dColumn, int dRow, int kind)
{
    std::vector<Cell> run;
    if (kind == 0 || board.at(column, row) != kind) {
        return run;
    }
    int startColumn = column;
    int startRow = row;
    while (onBoard(startColumn - dColumn, startRow - dRow) && board.at(startColumn - dColumn, startRow - dRow) == kind) {
        startColumn -= dColumn;
        startRow -= dRow;
    }
    for (int c = startColumn, r = startRow; onBoard(c, r) && board.at(c, r) == kind; c += dColumn, r += dRow) {
        run.push_back({c, r});
    }
    return run;
}

void countRun(std::size_t length, SwapOutcome& outcome)
{
    if (length == kDoubleRun) {
        ++outcome.fours;
    } else if (length >= kTripleRun) {
        ++outcome.fives;
    }
}

// The check a block makes when it comes to rest at (column, row): a run of three or more through
// it (the row first), with every run of the same kind that crosses it.
void checkCell(const BoardKinds& board, int column, int row, Marks& marks, SwapOutcome& outcome)
{
    const int kind = board.at(column, row);
    const std::vector<Cell> across = runThrough(board, column, row, 1, 0, kind);
    const std::vector<Cell> upwards = runThrough(board, column, row, 0, 1, kind);
    if (across.size() < kRun && upwards.size() < kRun) {
        return;
    }
    const bool rowPrimary = across.size() >= kRun;
    const std::vector<Cell>& primary = rowPrimary ? across : upwards;
    bool isDouble = primary.size() == kDoubleRun;
    bool isTriple = primary.size() >= kTripleRun;
    countRun(primary.size(), outcome);
    std::vector<Cell> matched = primary;
    for (const Cell& member : primary) {
        const std::vector<Cell> crossing = rowPrimary ? runThrough(board, member.column, member.row, 0, 1, kind)
                                                      : runThrough(board, member.column, member.row, 1, 0, kind);
        if (crossing.size() < kRun) {
            continue;
        }
        ++outcome.crossings;
        countRun(crossing.size(), outcome);
        matched.insert(matched.end(), crossing.begin(), crossing.end());
        isTriple = isTriple || crossing.size() >= kTripleRun;
        isDouble = isDouble || crossing.size() < kTripleRun;
    }
    for (const Cell& cell : matched) {
        marks.matched[cell.column][cell.row] = true;
        marks.doubled[cell.column][cell.row] = marks.doubled[cell.column][cell.row] || isDouble;
        marks.tripled[cell.column][cell.row] = marks.tripled[cell.column][cell.row] || isTriple;
    }
    marks.any = true;
}

// Takes the marked blocks off, crediting their points, and lets the columns fall; the cells that
// open at the top hold blocks nobody knows yet (0). The cells whose block moved come back in
// `landed`, the emptied ones in `removed` when it is given.
void removeAndDrop(BoardKinds& board, const Marks& marks, SwapOutcome& outcome, std::vector<Cell>& landed,
                   std::vector<Cell>* removed)
{
    landed.clear();
    for (int column = 0; column < kSlotColumns; ++column) {
        int to = 0;
        for (int row = 0; row < kSlotRows; ++row) {
            if (marks.matched[column][row]) {
                if (removed != nullptr) {
                    removed->push_back({column, row});
                }
                const int points = marks.doubled[column][row] ? 2 : (marks.tripled[column][row] ? 3 : 1);
                outcome.charge[board.at(column, row)] += points;
                ++outcome.removed;
                continue;
            }
            if (to != row) {
                board.at(column, to) = board.at(column, row);
                if (board.at(column, to) != 0) {
                    landed.push_back({column, to});
                }
            }
            ++to;
        }
        for (; to < kSlotRows; ++to) {
            board.at(column, to) = 0;
        }
    }
}

} // namespace

int SwapOutcome::value() const
{
    return std::accumulate(charge.begin(), charge.end(), 0);
}

BoardKinds BoardKinds::read(const CP_SlotTableControl& table)
{
    BoardKinds board;
    for (int column = 0; column < kSlotColumns; ++column) {
        for (int row = 0; row < kSlotRows; ++row) {
            const CP_SlotControl* slot = table.getSlot(column, row);
            if (CP_SlotLineControl::isRestingBlock(slot) && slot->getSlotEntity() != nullptr) {
                board.at(column, row) = slot->getSlotEntityType();
            }
        }
    }
    return board;
}

SwapOutcome BoardPlayer::evaluate(const BoardKinds& board, const SwapMove& move)
{
    SwapOutcome outcome;
    outcome.move = move;
    if (!onBoard(move.column, move.row) || !onBoard(move.toColumn, move.toRow)) {
        return outcome;
    }
    BoardKinds next = board;
    std::swap(next.at(move.column, move.row), next.at(move.toColumn, move.toRow));
    std::vector<Cell> landed{{move.column, move.row}, {move.toColumn, move.toRow}};
    for (bool first = true;; first = false) {
        Marks marks;
        for (const Cell& cell : landed) {
            checkCell(next, cell.column, cell.row, marks, outcome);
        }
        if (!marks.any) {
            return outcome;
        }
        if (!first) {
            ++outcome.cascades;
        }
        removeAndDrop(next, marks, outcome, landed, first ? &outcome.firstRemoval : nullptr);
    }
}

std::vector<SwapOutcome> BoardPlayer::listSwaps(const BoardKinds& board)
{
    std::vector<SwapOutcome> swaps;
    for (int column = 0; column < kSlotColumns; ++column) {
        for (int row = 0; row < kSlotRows; ++row) {
            const int kind = board.at(column, row);
            for (const Cell& to : {Cell{column + 1, row}, Cell{column, row + 1}}) {
                if (kind == 0 || !onBoard(to.column, to.row) || board.at(to.column, to.row) == 0 ||
                    board.at(to.column, to.row) == kind) {
                    continue;
                }
                SwapOutcome outcome = evaluate(board, {column, row, to.column, to.row});
                if (outcome.removed > 0) {
                    swaps.push_back(outcome);
                }
            }
        }
    }
    return swaps;
}

std::optional<SwapOutcome> BoardPlayer::chooseSwap(const BoardKinds& board)
{
    const std::vector<SwapOutcome> swaps = listSwaps(board);
    if (swaps.empty()) {
        return std::nullopt;
    }
    const int best = std::max_element(swaps.begin(), swaps.end(), [](const SwapOutcome& a, const SwapOutcome& b) {
                         return a.value() < b.value();
                     })->value();
    std::vector<const SwapOutcome*> equals;
    for (const SwapOutcome& swap : swaps) {
        if (swap.value() == best) {
            equals.push_back(&swap);
        }
    }
    // The engine's output is fixed by the standard, unlike a distribution's, so a seed plays the
    // same on every platform.
    return *equals[random() % equals.size()];
}

} // namespace qv
