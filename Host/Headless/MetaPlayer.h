#pragma once

#include <optional>
#include <string>

namespace gfx {
class HeadlessBackend;
}

namespace qv {

// What the autoplayer does between battles beyond fighting, by its policy, through the real
// screens and touches, as a player would:
// - buying hearts: on the main menu without a heart it opens the heart shop and buys the refill
//   when the cubes cover its price; otherwise it closes the shop and waits, as a player without
//   the policy does, until the cubes change;
// - growing the character: on the campaign character screen, before the battle, the shown
//   character first puts on the best item it may wear of those held free (the greatest bonus for
//   each slot, better than what it wears; the lowest inventory number among equals), one at a
//   time through the item popup, then is levelled up for as long as the gold covers the price.
// A heart shop or an item popup it did not open is closed. It answers yes only to the question
// its own touch asked (known by its text), and only once that touch's outcome has shown does it
// act again. Its choices depend only on the save and the screens, so a seeded run stays
// repeatable. Main thread only.
class MetaPlayer {
public:
    struct Policy {
        bool buyHearts = false;
        bool grow = false;
    };
    // What it did over a run.
    struct Tally {
        int heartRefills = 0;
        int levelUps = 0;
        int itemsWorn = 0;
    };
    enum class Step {
        None,      // nothing wanted on these screens: the autoplayer's own rules go on
        Touched,   // a touch was made
        Waiting,   // the outcome of its last touch has not shown yet
    };

    MetaPlayer(gfx::HeadlessBackend& backend, Policy policy);

    // The policy's step on the screens shown now, before the next frame.
    Step beforeFrame();
    const Tally& getTally() const { return tally; }
    // A one-button box came instead of what the last touch was for (the money fell short after
    // all): nothing is awaited any more, and the next step starts again from what the screens show.
    void interrupted() { awaiting = Awaiting::Nothing; }

private:
    enum class Awaiting { Nothing, Question, HeartRefill, EquipPopup, Equipped, LevelUp };

    Step awaitOutcome();
    Step onHeartShop();
    Step onMainMenu();
    Step onCharacterScreen();
    // A touch on `member` of the screen, after which `next` is awaited (and first the yes/no box
    // with `question`, when it is not empty).
    Step touch(int screenID, const std::string& member, Awaiting next, std::string question = {});

    gfx::HeadlessBackend& backend;
    Policy policy;
    Tally tally;
    Awaiting awaiting = Awaiting::Nothing;
    Awaiting afterQuestion = Awaiting::Nothing;
    std::string question;              // the text of the box to say yes to
    int awaitedItem = -1;              // the inventory number being put on
    std::string grownCharacter;        // the character being levelled up
    int levelBefore = 0;
    std::optional<int> refillPrice;    // learnt from the heart shop
    int cubesWhenRefused = -1;         // the cubes the refill was last found too dear for
};

} // namespace qv
