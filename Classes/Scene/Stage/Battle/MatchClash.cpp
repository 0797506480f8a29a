/*
 * Decides a clash between two blocks in layers. A picture name gives the raw kind, effectiveKind()
 * turns a skill into the kind it plays as, and decide() applies the cycle of beats(), then the
 * guard breaker, then the player's confusion. preview() adds the opponent's confusion and derives
 * what is shown. Nothing is stored between calls.
 */
#include "Scene/Stage/Battle/MatchClash.h"

#include "Data/Records/AvataDataInfoCopy.h"
#include "Data/Records/FXAnimationInfo.h"

namespace qv::MatchClash {

namespace {

constexpr int kAttack = 1;
constexpr int kMagic = 2;
constexpr int kGuard = 3;
constexpr int kSkill = 4;
// The character whose skill breaks through a guard.
constexpr int kGuardBreakerIndex = 5;

bool contains(const std::string& text, const char* word)
{
    return text.find(word) != std::string::npos;
}

// Whether a block of kind `kind` wins against one of kind `against` (both effective kinds).
bool beats(int kind, int against)
{
    // The range check comes before the equality test, so two missing blocks (0 against 0) do not
    // count as a tie that both win.
    if (kind < kAttack || kind > kGuard || against < kAttack || against > kGuard) {
        return false;
    }
    if (kind == against) {
        return true;
    }
    return (kind == kAttack && against == kMagic) || (kind == kMagic && against == kGuard) ||
           (kind == kGuard && against == kAttack);
}

} // namespace

int getBlockType(const std::string& pictureName)
{
    // The order decides names with several words: one containing both "skill" and "attack" is an
    // attack, 1.
    if (contains(pictureName, "attack")) {
        return kAttack;
    }
    if (contains(pictureName, "defence") || contains(pictureName, "guard")) {
        return kGuard;
    }
    if (contains(pictureName, "magic")) {
        return kMagic;
    }
    if (contains(pictureName, "skill")) {
        return kSkill;
    }
    return 0;
}

int effectiveKind(int rawKind, const AvataDataInfoCopy& owner)
{
    if (rawKind != kSkill) {
        return rawKind;
    }
    const FXAnimationInfo* skill = owner.effects.getData("skill");
    return skill != nullptr ? skill->getType() : 0;
}

Outcome decide(const Side& mine, const Side& other)
{
    Outcome outcome{beats(mine.effectiveKind, other.effectiveKind), beats(other.effectiveKind, mine.effectiveKind)};
    // Overrides the cycle: a skill playing as attack (1) against a guard (3) would lose, but here
    // it wins. The test needs the raw kind, because the effective kind no longer tells that the
    // block is a skill.
    if (mine.rawKind == kSkill && mine.characterIndex == kGuardBreakerIndex && other.effectiveKind == kGuard) {
        outcome = {true, false};
    }
    if (other.rawKind == kSkill && other.characterIndex == kGuardBreakerIndex && mine.effectiveKind == kGuard) {
        outcome = {false, true};
    }
    // Comes last so that confusion also cancels a guard breaker's win.
    if (mine.confused && other.effectiveKind != 0) {
        outcome = {false, true};
    }
    return outcome;
}

Preview preview(const Side& mine, const Side& other)
{
    const Outcome outcome = decide(mine, other);
    const bool otherHasKind = other.effectiveKind != 0;
    Preview shown;
    shown.myFlag = outcome.myWins;
    shown.otherFlag = outcome.otherWins;
    if (other.confused) {
        // A confused opponent's block never wins; the player's wins whenever the opponent shows
        // one, unless the player is confused too.
        shown.myFlag = mine.confused ? false : (otherHasKind ? true : outcome.myWins);
        shown.otherFlag = (mine.confused || otherHasKind) ? false : outcome.otherWins;
    }
    // Raw kinds count here, so a skill whose owner has no "skill" entry is still a block, though
    // its effective kind is 0.
    shown.bothBlocks = mine.rawKind != 0 && other.rawKind != 0;
    shown.offerCheat = shown.bothBlocks && !mine.confused && !shown.myFlag;
    return shown;
}

} // namespace qv::MatchClash
