// The board player: what it says a swap does (runs, points, cascades) on boards drawn for each
// rule, its choice among the swaps, and, on the real board, that the blocks a swap removes are
// the ones it named.
#include "BoardActionTestSupport.h"

#include "Scene/Stage/Board/BoardPlayer.h"
#include "Scene/Stage/Board/SI_SlotDeleteActionInfo.h"

#include <gmock/gmock.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace qv {

// Failures name a swap by its cells.
void PrintTo(const SwapMove& move, std::ostream* out)
{
    *out << "(" << move.column << ", " << move.row << ") to (" << move.toColumn << ", " << move.toRow << ")";
}

namespace test {
namespace {

// A board from rows of letters, the top row first (A attack, M magic, G guard, S skill, '.' a
// cell whose block is not known).
BoardKinds boardOf(const std::vector<std::string>& rows)
{
    BoardKinds board;
    for (int column = 0; column < kSlotColumns; ++column) {
        for (int row = 0; row < kSlotRows; ++row) {
            const char letter = rows[kSlotRows - 1 - row][column];
            board.at(column, row) = letter == '.' ? 0 : BoardTest::kindOf(letter);
        }
    }
    return board;
}

std::set<std::pair<int, int>> cellsOf(const std::vector<BoardCell>& cells)
{
    std::set<std::pair<int, int>> set;
    for (const BoardCell& cell : cells) {
        set.emplace(cell.column, cell.row);
    }
    return set;
}

struct SwapCase {
    const char* name;
    std::vector<std::string> rows;  // top row first
    SwapMove move;
    std::array<int, 5> charge;      // points per kind, [1] attack .. [4] skill
    int removed, fours, fives, crossings, cascades;
};

TEST(BoardPlayerTest, SaysWhatASwapRemovesAndChargesByTheBoardsRules)
{
    const SwapCase cases[] = {
        {"a three sends a point a block",
         {"......", "......", "......", "......", "......", "AAMA.."},
         {2, 0, 3, 0}, {0, 3, 0, 0, 0}, 3, 0, 0, 0, 0},
        {"a four sends two points a block",
         {"......", "......", "......", "......", "..A...", "AAMA.."},
         {2, 0, 2, 1}, {0, 8, 0, 0, 0}, 4, 1, 0, 0, 0},
        {"a five sends three points a block",
         {"......", "......", "......", "......", "..G...", "GGMGG."},
         {2, 0, 2, 1}, {0, 0, 0, 15, 0}, 5, 0, 1, 0, 0},
        {"a crossing counts every block of both runs double",
         {"......", "......", "......", "..S...", "..S...", "SSMS.."},
         {2, 0, 3, 0}, {0, 0, 0, 0, 10}, 5, 0, 0, 1, 0},
        {"blocks that fall into a line are removed in a cascade",
         {"......", "......", "G.....", "MA....", "A.....", "AGG..."},
         {0, 2, 1, 2}, {0, 3, 0, 3, 0}, 6, 0, 0, 0, 1},
        {"a block that is not known breaks a line",
         {"......", "......", "......", "......", "......", "A.MA.."},
         {2, 0, 3, 0}, {0, 0, 0, 0, 0}, 0, 0, 0, 0, 0},
        {"a swap that lines up nothing removes nothing",
         {"......", "......", "......", "......", "......", "AMGS.."},
         {0, 0, 1, 0}, {0, 0, 0, 0, 0}, 0, 0, 0, 0, 0},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SwapOutcome outcome = BoardPlayer::evaluate(boardOf(c.rows), c.move);
        EXPECT_EQ(outcome.charge, c.charge);
        EXPECT_EQ(outcome.removed, c.removed);
        EXPECT_EQ(outcome.fours, c.fours);
        EXPECT_EQ(outcome.fives, c.fives);
        EXPECT_EQ(outcome.crossings, c.crossings);
        EXPECT_EQ(outcome.cascades, c.cascades);
        EXPECT_EQ(outcome.value(), c.charge[1] + c.charge[2] + c.charge[3] + c.charge[4]);
    }
}

TEST(BoardPlayerTest, ListsEverySwapThatMakesARunAndNoOther)
{
    // Two ways to line up three A in the bottom row (the M with the A on its right, or from
    // above), and nothing else.
    const BoardKinds board = boardOf({"......", "......", "......", "......", "..A...", "AAMS.."});
    std::vector<SwapMove> moves;
    for (const SwapOutcome& swap : BoardPlayer::listSwaps(board)) {
        moves.push_back(swap.move);
    }
    EXPECT_THAT(moves, ::testing::UnorderedElementsAre(SwapMove{2, 0, 2, 1}));

    BoardPlayer player(1);
    EXPECT_FALSE(player.chooseSwap(boardOf(BoardTest::kQuietLayout)).has_value())
        << "a board where no swap makes a run offers nothing";
    EXPECT_TRUE(BoardPlayer::listSwaps(boardOf(BoardTest::kQuietLayout)).empty());
}

TEST(BoardPlayerTest, ChoosesTheGreatestValueAndASeedAlwaysChoosesAlike)
{
    // A three of M along the bottom (3 points) and a four of G up the right edge (8 points).
    const BoardKinds board = boardOf({"......", "......", ".....G", "....GS", ".....G", "MMAM.G"});
    BoardPlayer player(7);
    const std::optional<SwapOutcome> best = player.chooseSwap(board);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->move, (SwapMove{4, 2, 5, 2})) << "the four of G beats the threes";
    EXPECT_EQ(best->value(), 8);

    // Two threes of equal value: every seed picks one of them, the same one each time, and over
    // many seeds both are played.
    const BoardKinds twins = boardOf({"......", "......", "SSMS..", "......", "......", "AAMA.."});
    std::set<int> chosenRows;
    for (std::uint32_t seed = 1; seed <= 32; ++seed) {
        BoardPlayer first(seed);
        BoardPlayer second(seed);
        const std::optional<SwapOutcome> a = first.chooseSwap(twins);
        const std::optional<SwapOutcome> b = second.chooseSwap(twins);
        ASSERT_TRUE(a.has_value());
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(a->move, b->move) << "seed " << seed;
        EXPECT_EQ(a->value(), 3);
        chosenRows.insert(a->move.row);
    }
    EXPECT_EQ(chosenRows, (std::set<int>{0, 3})) << "both equal swaps are played for some seed";
}

// On the real board: the player reads the resting blocks, and the swap it chooses, dragged by a
// finger, removes exactly the cells it named first.
class BoardPlayerOnTheBoardTest : public BoardActionTest {
protected:
    void SetUp() override
    {
        BoardActionTest::SetUp();
        // Gauges large enough that no full sequence holds the board up between swaps.
        setGuageMaxima({500, 500, 500, 500});
        startBoard();
    }

    // The cells the first removal of the last swap emptied.
    std::set<std::pair<int, int>> removedByTheSwap()
    {
        game->runUntil([&] { return !requestsOf(SI_SlotDeleteActionInfo::kCode).empty(); }, 5 * kFramesPerSecond);
        return firstRemovedCells();
    }
};

TEST_F(BoardPlayerOnTheBoardTest, TheChosenSwapRemovesTheCellsItNamed)
{
    setLayout({"AMGSAM", "GSAMGS", "AMGSAM", "GSAMGS", "AMGSAM", "AAMAGS"});
    roundStart();
    ASSERT_TRUE(runUntilReady());
    const BoardKinds board = BoardKinds::read(*table);
    EXPECT_EQ(board.at(2, 0), kindOf('M'));
    EXPECT_EQ(board.at(3, 0), kindOf('A'));

    BoardPlayer player(3);
    const std::optional<SwapOutcome> swap = player.chooseSwap(board);
    ASSERT_TRUE(swap.has_value());
    EXPECT_EQ(swap->value(), 3) << "every swap here lines up three A";
    forgetRequests();
    drag(cellCentre(swap->move.column, swap->move.row), cellCentre(swap->move.toColumn, swap->move.toRow));
    EXPECT_EQ(removedByTheSwap(), cellsOf(swap->firstRemoval));
    ASSERT_TRUE(runUntilReady());
    EXPECT_GE(guagePoints(kindOf('A')), swap->charge[kindOf('A')]);
}

TEST_F(BoardPlayerOnTheBoardTest, OnFilledBoardsEverySwapItPlaysRemovesWhatItNamed)
{
    fill();
    roundStart();
    ASSERT_TRUE(runUntilReady());
    BoardPlayer player(11);
    int played = 0;
    for (int turn = 0; turn < 8; ++turn) {
        const BoardKinds board = BoardKinds::read(*table);
        const std::optional<SwapOutcome> swap = player.chooseSwap(board);
        if (!swap.has_value()) {
            break;
        }
        SCOPED_TRACE(::testing::Message() << "turn " << turn << ": " << ::testing::PrintToString(swap->move));
        forgetRequests();
        drag(cellCentre(swap->move.column, swap->move.row), cellCentre(swap->move.toColumn, swap->move.toRow));
        EXPECT_EQ(removedByTheSwap(), cellsOf(swap->firstRemoval));
        ASSERT_TRUE(runUntilReady());
        ++played;
    }
    EXPECT_GT(played, 0) << "a filled board has a swap to play";
}

} // namespace
} // namespace test
} // namespace qv
