// Match detection: the runs along the row and column lines, and the check action's verdict on a
// cell (which blocks go, and whether they count double or triple).
#include "BoardTestSupport.h"

#include <map>

#include "Engine/Audio/RecordingAudioEngine.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_ColSlotLineControl.h"
#include "Scene/Stage/Board/CP_RowSlotLineControl.h"
#include "Scene/Stage/Board/SI_SendSlotMultiType.h"
#include "Scene/Stage/Board/SI_SlotCheckActionInfo.h"
#include "Scene/Stage/Board/SI_SlotDeleteActionInfo.h"
#include "Scene/Stage/Board/SlotTableCode.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"

namespace qv::test {
namespace {

using Cells = std::set<std::pair<int, int>>;

// Plays fixed letter layouts on a started board and compares what the match check finds, as sets
// of (column, row), with hand-worked answers. The table-driven round tests lay out the blocks,
// clear the request log, start the round and step frames until removal requests appear; the
// probe's requests then give the cells and marks, and the recording audio backend gives the
// sounds. Both logs outlive a single case, so the requests are cleared and the audio calls are
// read from a remembered index. Other tests ask the row and column lines directly, without
// stepping frames, or send single checks to chosen cells. The last one only compares queued check
// objects with each other.
class SlotCheckActionTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        startBoard();
    }

    // Reduces slot pointers to coordinates, so an expectation can be written as plain cells and
    // does not depend on the order in which a run was collected.
    static Cells cellsOf(const SlotSet& slots)
    {
        Cells cells;
        for (const CP_SlotControl* s : slots) {
            cells.emplace(s->getColumn(), s->getRow());
        }
        return cells;
    }

    // The first x2 / x3 notice the actions heard: its type and the cells of the removed blocks it names.
    std::pair<int, Cells> firstMarks() const
    {
        // Only the first notice is read. Without one the result is kNone with no cells, which is
        // what the unmarked cases expect as their type.
        const std::vector<ActionProbe::Request> marks = requestsOf(SI_SendSlotMultiType::kCode);
        if (marks.empty()) {
            return {SI_SendSlotMultiType::kNone, {}};
        }
        Cells cells;
        // A notice names blocks by entity id, not by position, so the cells come from joining it
        // with the removal requests. A marked block that no request removes is therefore missing
        // from the result, and the comparison with the expected cells fails.
        for (const ActionProbe::Request& removal : requestsOf(SI_SlotDeleteActionInfo::kCode)) {
            for (const int id : removal.entityIDs) {
                if (marks.front().entityIDs.count(id) > 0) {
                    cells.emplace(removal.slot->getColumn(), removal.slot->getRow());
                }
            }
        }
        return {marks.front().multipleType, cells};
    }

    // Gives up after 30 steps and returns false, so a layout that wrongly yields no match fails
    // the caller's assertion instead of hanging.
    bool runUntilRemovals() { return game->runUntil([&] { return !requestsOf(SI_SlotDeleteActionInfo::kCode).empty(); }, 30); }
};

// The last string is board row 0. In the L case "AAAMGS" is row 0 and "AMASAM" row 1, so cell (2,
// 1) is the third letter of the string before the last.
struct MatchCase {
    const char* name;
    std::vector<std::string> rows;   // top row first
    Cells removed;                   // (column, row)
    int marks;                       // the x2 / x3 notice, if any
    std::set<std::string> sounds;    // the match sounds played
};

// Each layout is in place before the round starts, because the start is what has the cells
// checked. The sounds are gathered in a set here, so repeats go unnoticed; the next test counts
// them.
TEST_F(SlotCheckActionTest, MatchesOnTheBoardWhenTheRoundStartsAreRemovedAndMarked)
{
    // The verdict follows the shape, not the number of blocks. The L joins two runs of three that
    // share (2, 0), 3 + 3 - 1 = 5 cells, and counts double, while five in one row count triple.
    const MatchCase cases[] = {
        {"a row of three",
         {"AMGSAM", "GSAMGS", "AMGSAM", "GSAMGS", "AMGSAM", "AAAMGS"},
         {{0, 0}, {1, 0}, {2, 0}},
         SI_SendSlotMultiType::kNone,
         {"block1.wav"}},
        {"a column of three",
         {"AMGSAM", "GSAMGS", "AMGSAM", "GSAMGS", "AMGSAS", "GSAMGS"},
         {{5, 0}, {5, 1}, {5, 2}},
         SI_SendSlotMultiType::kNone,
         {"block1.wav"}},
        {"a row of four counts double",
         {"AMGSAM", "GSAMGS", "AMGSAM", "GSAMGS", "AMGSAM", "MMMMGS"},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         SI_SendSlotMultiType::kDouble,
         {"block3.wav"}},
        {"a row of five counts triple",
         {"AMGSAM", "GSAMGS", "AMGSAM", "GSAMGS", "AMGSAM", "GGGGGS"},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
         SI_SendSlotMultiType::kTriple,
         {"block2.wav"}},
        {"an L counts double",
         {"AMGSAM", "GSAMGS", "AMGSAM", "GSAMGS", "AMASAM", "AAAMGS"},
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}},
         SI_SendSlotMultiType::kDouble,
         {"block1.wav", "block3.wav"}},
        {"a T counts double",
         {"AMGSAM", "GSAMGS", "AMGSAM", "GAAAGS", "AMASAM", "GSAMGS"},
         {{1, 2}, {2, 2}, {3, 2}, {2, 1}, {2, 0}},
         SI_SendSlotMultiType::kDouble,
         {"block1.wav", "block3.wav"}},
        {"a cross with a five-run counts triple",
         {"AMGSAM", "GSAMGS", "AMASAM", "GAAAGS", "AMASAM", "GSAMGS"},
         {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {1, 2}, {3, 2}},
         SI_SendSlotMultiType::kTriple,
         // Found first from a cell of the column, whose run of five is the primary one.
         {"block2.wav"}},
        {"two separate rows",
         {"AMGSAM", "GSMMMS", "AMGSAM", "GSAMGS", "AMGSAM", "AAAMGS"},
         {{0, 0}, {1, 0}, {2, 0}, {2, 4}, {3, 4}, {4, 4}},
         SI_SendSlotMultiType::kNone,
         {"block1.wav"}},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        setLayout(c.rows);
        forgetRequests();
        // Calls before this index belong to the setup or to earlier cases and must not count for
        // this one.
        const std::size_t heard = game->getBackend().getAudio().getCalls().size();
        roundStart();
        ASSERT_TRUE(runUntilRemovals());
        game->stepFrame();   // the sounds of the check reach the audio
        std::set<std::string> sounds;
        const auto& calls = game->getBackend().getAudio().getCalls();
        for (std::size_t i = heard; i < calls.size(); ++i) {
            // rfind with position 0 is a prefix test: it keeps the effects whose name begins with
            // "block" and drops other sounds the board may play.
            if (calls[i].what == "playEffect" && calls[i].name.rfind("block", 0) == 0) {
                sounds.insert(calls[i].name);
            }
        }
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(firstRemovedCells(), c.removed);
        const auto [type, marked] = firstMarks();
        EXPECT_EQ(type, c.marks);
        if (c.marks != SI_SendSlotMultiType::kNone) {
            EXPECT_EQ(marked, c.removed) << "every removed block carries the mark";
        }
        // Back to a quiet board before the next case.
        runUntilReady();
        // The round is ended before the quiet layout goes in, so that the next case's roundStart
        // begins a new round on a board at rest.
        sendCode(eSlotCode_BoardStopped);
        setLayout(kQuietLayout);
        game->stepFrame();
    }
}

// Here the plays are counted, so a run of three that sounded once per checked cell would show up
// as 3 instead of 1. Two separate rows do give block1.wav twice, once per run. In the cross, the
// row of three through the run of five adds no sound of its own, unlike the second run of the L.
TEST_F(SlotCheckActionTest, EachRunPlaysItsSoundOnceThoughEveryCellOfItIsChecked)
{
    // At the round's start every cell is checked, so each cell of a run finds the same run.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::map<std::string, int> sounds;   // how often each match sound plays
    };
    const Case cases[] = {
        {"a row of three", {"AMGSAM", "GSAMGS", "AMGSAM", "GSAMGS", "AMGSAM", "AAAMGS"}, {{"block1.wav", 1}}},
        {"a row of five", {"AMGSAM", "GSAMGS", "AMGSAM", "GSAMGS", "AMGSAM", "GGGGGS"}, {{"block2.wav", 1}}},
        {"an L", {"AMGSAM", "GSAMGS", "AMGSAM", "GSAMGS", "AMASAM", "AAAMGS"},
         {{"block1.wav", 1}, {"block3.wav", 1}}},
        {"a cross with a five-run", {"AMGSAM", "GSAMGS", "AMASAM", "GAAAGS", "AMASAM", "GSAMGS"}, {{"block2.wav", 1}}},
        {"two separate rows", {"AMGSAM", "GSMMMS", "AMGSAM", "GSAMGS", "AMGSAM", "AAAMGS"}, {{"block1.wav", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLayout(c.rows);
        forgetRequests();
        const std::size_t heard = game->getBackend().getAudio().getCalls().size();
        roundStart();
        ASSERT_TRUE(runUntilRemovals());
        // Stopping at the first removal could miss a repeat played by a later check, so a few more
        // frames pass before the count.
        game->stepFrames(5);   // every check of the round's start has run, its sounds have been heard
        std::map<std::string, int> sounds;
        const auto& calls = game->getBackend().getAudio().getCalls();
        for (std::size_t i = heard; i < calls.size(); ++i) {
            if (calls[i].what == "playEffect" && calls[i].name.rfind("block", 0) == 0) {
                ++sounds[calls[i].name];
            }
        }
        EXPECT_EQ(sounds, c.sounds);
        runUntilReady();
        sendCode(eSlotCode_BoardStopped);
        setLayout(kQuietLayout);
        game->stepFrame();
    }
}

TEST_F(SlotCheckActionTest, TwoEqualBlocksAreNoMatch)
{
    // The A at (0, 0) has one equal neighbour to its right and one above it: three A blocks touch,
    // but neither line holds more than two, so nothing may be removed.
    setLayout({"AMGSAM", "GSAMGS", "AMGSAM", "GSAMGS", "AMGSAM", "AAGMGS"});
    roundStart();
    ASSERT_TRUE(runUntilReady());
    EXPECT_TRUE(requestsOf(SI_SlotDeleteActionInfo::kCode).empty());
}

// Holds the answers of both compareSlot forms for row 0: the scan of the whole line, and the run
// through one given column.
struct LineCase {
    const char* name;
    std::string bottomRow;
    std::vector<std::pair<int, eSlot_State>> states;   // columns that are not at rest
    Cells wholeLine;                                    // what the scan of row 0 finds
    int through;                                        // the column whose own run is asked for
    Cells run;
};

// The two forms differ on short runs. The line scan reports only runs of three or more, pooled
// into one set, so "AAAMMM" gives six cells. The form that takes a slot returns that slot's run at
// its real length: in "AAGAAA" column 0 gives two cells, which the scan leaves out.
TEST_F(SlotCheckActionTest, RunsAreMadeOfRestingEqualBlocksOnly)
{
    const LineCase cases[] = {
        {"three at the start", "AAAMGS", {}, {{0, 0}, {1, 0}, {2, 0}}, 1, {{0, 0}, {1, 0}, {2, 0}}},
        {"two runs", "AAAMMM", {}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 4, {{3, 0}, {4, 0}, {5, 0}}},
        {"three at the end", "AAGAAA", {}, {{3, 0}, {4, 0}, {5, 0}}, 0, {{0, 0}, {1, 0}}},
        {"a swapping block cuts the run", "AAAMGS", {{1, eSlot_Move}}, {}, 0, {{0, 0}}},
        {"a block being removed cuts it", "AAAAGS", {{0, eSlot_Delete}}, {{1, 0}, {2, 0}, {3, 0}}, 0, {}},
        {"a block waiting for its check rests", "AAAMGS", {{2, eSlot_Check}}, {{0, 0}, {1, 0}, {2, 0}}, 2,
         {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        setLayout({"AMGSAM", "GSAMGS", "AMGSAM", "GSAMGS", "AMGSAM", c.bottomRow});
        for (const auto& [column, state] : c.states) {
            // States are forced directly and no frame is stepped before the scans, so the lines
            // see exactly these states. With column 0 of "AAAAGS" in eSlot_Delete, the scan still
            // finds columns 1 to 3, while the run through column 0 itself is empty.
            slot(column, 0)->setState(state);
        }
        SlotSet whole;
        table->getRowSlotLine(0)->compareSlot(whole);
        EXPECT_EQ(cellsOf(whole), c.wholeLine);
        SlotSet run;
        table->getRowSlotLine(0)->compareSlot(slot(c.through, 0), run);
        EXPECT_EQ(cellsOf(run), c.run);
    }
}

TEST_F(SlotCheckActionTest, AColumnLineFollowsItsBlocksBottomToTop)
{
    // Column 1, bottom to top: M M M S S M.
    setLayout({"AMGSAM", "GSAMGS", "ASGSAM", "GMAMGS", "AMGSAM", "GMAMGS"});
    SlotSet whole;
    table->getColSlotLine(1)->compareSlot(whole);
    // The pair of S blocks in rows 3 and 4 is too short to count, and the M in row 5 is cut off
    // from the three at the bottom.
    EXPECT_EQ(cellsOf(whole), (Cells{{1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(table->getColSlotLine(1)->getSlots().size(), 6u);
    // Index 0 of a column line is the bottom cell, so indexes rise with the row number.
    EXPECT_EQ(table->getColSlotLine(1)->getSlots().getData(0), slot(1, 0));
}

TEST_F(SlotCheckActionTest, BlocksLandingOneAfterAnotherInAColumnAreCheckedTogether)
{
    setLayout(kQuietLayout);
    // The round must be running: outside one, a slot in eSlot_Check refuses eSlot_Ready, and the
    // two cells could never settle.
    roundStart();
    ASSERT_TRUE(runUntilReady());
    slot(0, 0)->setState(eSlot_Check);
    slot(0, 1)->setState(eSlot_Check);
    SI_SlotCheckActionInfo::sendCheckAction(slot(0, 0), 0);
    game->stepFrames(4);
    SI_SlotCheckActionInfo::sendCheckAction(slot(0, 1), 0);
    // 0.1 s after the first request, the second has put it off.
    game->stepFrames(4);
    // Eight frames have passed since the first request but only four since the second. Were the
    // first check still on its own schedule, this cell would already have left eSlot_Check.
    EXPECT_EQ(slot(0, 0)->getState(), eSlot_Check);
    int frames = 0;
    // The frame limit keeps a check that never acts from looping for ever; the expectation after
    // the loop then reports it. Comparing both states inside the loop also covers the very frame
    // in which the cells leave eSlot_Check.
    while (slot(0, 0)->getState() == eSlot_Check && frames < 30) {
        game->stepFrame();
        ++frames;
        EXPECT_EQ(slot(0, 0)->getState(), slot(0, 1)->getState()) << "settled in the same frame";
    }
    EXPECT_EQ(slot(0, 0)->getState(), eSlot_Ready);
}

TEST_F(SlotCheckActionTest, ACheckOfACellThatHasEmptiedFindsNothingAndLeavesItOpen)
{
    setLayout(kQuietLayout);
    roundStart();
    ASSERT_TRUE(runUntilReady());
    forgetRequests();
    CP_SlotControl* cell = slot(3, 3);
    Entity* block = cell->getSlotEntity();
    // The cell lets go of the block before the table takes it back, so the slot never points at a
    // block that has been returned.
    cell->setSlotEntity(nullptr);
    table->slotEntitypush(block);
    cell->setState(eSlot_Open);
    SI_SlotCheckActionInfo::sendCheckAction(cell, 0);
    // Long enough for the check's short delay to run out, so the expectations below look at a
    // check that has acted, not at one still waiting.
    game->stepFrames(12);
    EXPECT_EQ(cell->getState(), eSlot_Open);
    EXPECT_TRUE(requestsOf(SI_SlotDeleteActionInfo::kCode).empty());
}

// A false answer means the queued check yields to the other one. Column and row must both match:
// for a check queued on (2, 3), another on (2, 3) replaces it, while those on (3, 3) and (2, 4)
// leave it in place.
TEST_F(SlotCheckActionTest, AQueuedCheckGivesWayToANewerOneForTheSameCellOnly)
{
    SI_SlotCheckActionInfo queued(0);
    queued.column = 2;
    queued.row = 3;
    SI_SlotCheckActionInfo sameCell(0);
    sameCell.column = 2;
    sameCell.row = 3;
    SI_SlotCheckActionInfo sameRow(0);
    sameRow.column = 3;
    sameRow.row = 3;
    SI_SlotCheckActionInfo sameColumn(0);
    sameColumn.column = 2;
    sameColumn.row = 4;
    EXPECT_FALSE(queued.overlapSubjectPermission(&sameCell));
    EXPECT_TRUE(queued.overlapSubjectPermission(&sameRow));
    EXPECT_TRUE(queued.overlapSubjectPermission(&sameColumn));
}

} // namespace
} // namespace qv::test
