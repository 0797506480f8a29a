#pragma once

#include "Host/Headless/HeadlessGame.h"

#include <optional>
#include <utility>

#include <functional>

namespace qv {

class CP_BattleBarControl;
class CP_RevivalControl;
class CP_RoundControl;
class CP_SlotTableControl;

// A player of the battle screen, through real touches: it taps a tutorial hint away once its page
// shows, and when every block of the board is at rest it drags the first block, in reading order
// from the bottom-left cell (each block's right, then upper neighbour), whose swap makes a line of
// three or more. The same board gives the same drag, so a seeded game replays move for move.
// For whole-game tests and benches of the stage.
class StagePlayer {
public:
    struct Swap {
        int column, row;          // the dragged block
        int toColumn, toRow;      // its neighbour
    };

    // Frames are stepped with `step` (the game's own stepFrame when none is given), so a bench
    // can time every frame the player makes.
    explicit StagePlayer(HeadlessGame& game, std::function<void()> step = {});

    // The swap the player would make now, or none (the board is moving or has no such swap).
    std::optional<Swap> chooseSwap() const;
    // What the player does now: a tap on a shown hint, else a swap (a finger down, moved and
    // lifted over three frames); whether it did anything.
    bool play();
    // Only the taps on a shown hint (a player who leaves the board alone); whether it tapped.
    bool playHint();
    bool playMove();
    int getMoves() const { return moves; }
    int getHintTaps() const { return hintTaps; }

    // The battle's processes in the command pool, or null.
    static CP_SlotTableControl* findTable();
    static CP_RoundControl* findRound();
    static CP_RevivalControl* findRevival();
    static CP_BattleBarControl* findBar(int kind);

private:
    HeadlessGame& game;
    std::function<void()> step;
    int moves = 0;
    int hintTaps = 0;
};

} // namespace qv
