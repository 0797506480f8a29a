#pragma once

#include "Host/Headless/FrameTimeHistogram.h"
#include "Host/Headless/MetaPlayer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gfx {
class HeadlessBackend;
}

namespace qv {

// What the autoplayer is to play.
struct AutoPlayConfig {
    enum class Mode { Survival, Campaign };
    Mode mode = Mode::Campaign;
    int battles = 20;
    std::uint32_t seed = 1;      // the board player's seed
    bool buyRevival = false;     // take the paid revival when it is offered
    MetaPlayer::Policy between;  // buying hearts, growing the character between battles
};

// Battles won and lost, and the rounds they took.
struct BattleTally {
    int won = 0;
    int lost = 0;
    int rounds = 0;
    int battles() const { return won + lost; }
};

// What an autoplayed run did. The game's figures depend only on the seed and the save it starts
// from; the frame times and the memory are the machine's.
struct AutoPlaySummary {
    int won = 0;                 // battles of the run's mode
    int lost = 0;
    int rounds = 0;              // rounds fought, over those battles
    BattleTally opening;         // a survival run on a save without it: the campaign battles that opened it
    long long goldEarned = 0;    // every rise of the player's gold, whatever was spent
    long long cubesEarned = 0;
    MetaPlayer::Tally between;   // hearts refilled, levels bought, items put on
    int furthestMap = 0;         // the furthest campaign map reached by the run's end
    std::map<int, int> lostByMap;   // campaign battles lost, by map
    long long frames = 0;
    std::string failure;         // why the run stopped early; empty when it played every battle
    FrameFigures logic;          // per frame: the game's logic
    FrameFigures drawing;        // per frame: drawing it (0 without a renderer)
    long peakResidentKiB = 0;
    std::vector<long> residentKiBAfterBattle;   // the resident memory after each battle

    int battles() const { return won + lost; }
    // The summary a person reads: the game's figures first, then the machine's.
    std::string toText() const;
    std::string toJson() const;
};

// Plays the whole game by itself on a headless backend, through the real screens and touches,
// from the main menu on: the menu's pop-ups (the daily reward taken, the star-cube offer
// declined), the mode's button, character select with the selected character or the campaign's
// map (the furthest castle reached) and character screen, the versus screen's start, the board
// (by the board player, only while the round's timer runs: the best swap by what it removes and
// charges, a seeded draw among equals), the revival offer (declined, or bought by the policy) and
// any other question of a battle (declined), a one-button box of a battle (its button pressed: a
// battle it ends without a result counts as lost; one that could not be set up stops the run),
// the result screen's buttons for the next opponent
// or map, or back to the main menu, where a player without a heart waits for the next one.
// Survival is locked until the campaign's tenth map is cleared: a survival run on a save where it
// is locked first plays the campaign as a player must, and goes back from the map to the main
// menu once survival opens; those battles are counted apart and not among the run's. A run stops
// at the number of battles, or early with the reason when the game shows nothing the autoplayer
// can act on for a minute of game time or a battle has no result after a quarter of an hour.
// The game must have been launched on `backend`; main thread only.
class AutoPlayer {
public:
    AutoPlayer(gfx::HeadlessBackend& backend, AutoPlayConfig config);
    AutoPlaySummary run();

private:
    gfx::HeadlessBackend& backend;
    AutoPlayConfig config;
};

} // namespace qv
