#pragma once

#include "Engine/Base/Geometry.h"

#include <deque>
#include <functional>
#include <optional>

namespace qv {

class BoardPlayer;
class CP_BattleBarControl;
class CP_RevivalControl;
class CP_RoundControl;
class CP_SlotTableControl;
class HeadlessGame;

// A player of the battle screen, through real touches, for whole-game tests, benches and the
// window run: it taps a tutorial hint away once its page shows, and when every block of the board
// is at rest it drags the first block, in reading order from the bottom-left cell (each block's
// right, then upper neighbour), whose swap makes a line of three or more. It acts once before
// each frame (a drag is down, moved and lifted over three frames), so whoever runs the frames
// drives it; the same board gives the same drag, so a seeded game replays move for move.
class StagePlayer {
public:
    // Where the player's finger goes: the three phases of a touch at a design point (origin
    // bottom left).
    struct Finger {
        std::function<void(gfx::Point)> down;
        std::function<void(gfx::Point)> move;
        std::function<void(gfx::Point)> up;
    };
    struct Swap {
        int column, row;          // the dragged block
        int toColumn, toRow;      // its neighbour
    };

    explicit StagePlayer(Finger finger) : finger(std::move(finger)) {}
    // The finger of a headless game: touches through its backend.
    static Finger headlessFinger(HeadlessGame& game);

    // What the player does before the next frame: the next phase of a touch under way, else a
    // tap on a shown hint, else (unless `passive`: a player who leaves the board alone) the first
    // phase of a swap.
    void beforeFrame(bool passive = false);
    // The next phase of a touch under way, and nothing else: whether there was one. A drag begun
    // as the battle ended is lifted this way before anything else is touched, since a finger left
    // down makes every later touch a second finger, which no screen takes as a tap.
    bool finishTouch();
    // The swap the player would make now, or none (the board is moving or has no such swap).
    std::optional<Swap> chooseSwap() const;
    // From now on the swaps are chosen by `chooser` (borrowed; it must outlive this player): the
    // best one by what it removes and charges, a seeded draw among equals. Null: the first swap.
    void chooseWith(BoardPlayer* chooser) { this->chooser = chooser; }
    int getMoves() const { return moves; }
    int getHintTaps() const { return hintTaps; }

    // The battle's processes in the command pool, or null.
    static CP_SlotTableControl* findTable();
    static CP_RoundControl* findRound();
    static CP_RevivalControl* findRevival();
    static CP_BattleBarControl* findBar(int kind);

private:
    bool tapHint();
    bool startSwap();

    Finger finger;
    BoardPlayer* chooser = nullptr;
    std::deque<std::function<void()>> pending;   // the phases still to come, one a frame
    int moves = 0;
    int hintTaps = 0;
};

} // namespace qv
