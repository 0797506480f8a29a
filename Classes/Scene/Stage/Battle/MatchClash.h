#pragma once

#include <string>

namespace qv {

class AvataDataInfoCopy;

// The rules of the clash preview: which of the two blocks a turn shows wins. Plain functions of
// the two blocks' kinds, the owners' data and the confusion flags, so the match control only
// animates what they decide.
namespace MatchClash {

// The kind of a bar block from its picture name: 1 when it contains "attack", else 3 for
// "defence" or "guard", else 2 for "magic", else 4 for "skill", else 0.
int getBlockType(const std::string& pictureName);

// The kind a block plays as: a skill (4) takes the action type of its owner's fx entry "skill"
// (0 when the owner has none); any other kind plays as itself.
int effectiveKind(int rawKind, const AvataDataInfoCopy& owner);

// One side of a clash.
struct Side {
    int rawKind = 0;          // the block's own kind, 0 for no block
    int effectiveKind = 0;    // as effectiveKind gives it
    int characterIndex = -1;  // the owner's character index
    bool confused = false;
};

struct Outcome {
    bool myWins = false;
    bool otherWins = false;
};

// Who wins, before confusion changes what is shown: attack beats magic, magic beats guard, guard
// beats attack, equal kinds both win, a missing block or a kind outside 1 to 3 wins nothing. A
// skill of character index 5 beats a guard. A confused player loses to any block of the opponent.
Outcome decide(const Side& mine, const Side& other);

// What the preview shows. A side wins its block step only when it is not confused, both sides
// have a block and its flag is set; it loses its step when both have a block otherwise.
struct Preview {
    bool myFlag = false;
    bool otherFlag = false;
    bool bothBlocks = false;   // both raw kinds are set
    bool offerCheat = false;   // the player's block loses: the cheat-block offer is made
};

Preview preview(const Side& mine, const Side& other);

} // namespace MatchClash

} // namespace qv
