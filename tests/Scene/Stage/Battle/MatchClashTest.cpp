// The clash preview's rules: who wins for every pair of kinds, the guard breaker's skill, the
// confusion of either side, and what the preview shows and offers.

#include "Data/Records/AvataDataInfoCopy.h"
#include "Data/Records/FXAnimationInfo.h"
#include "Scene/Stage/Battle/MatchClash.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace qv::test {
namespace {

using MatchClash::Side;

// Zero has to stay the code for no block, because the preview test works out whether both blocks
// are there as rawKind != 0. Of the others only 1 to 3 can win; 4 has to be turned into its
// owner's action type first.
constexpr int kNone = 0, kAttack = 1, kMagic = 2, kGuard = 3, kSkill = 4;

// The raw kind is what the block is, the effective kind what it fights as; they differ only for a
// skill. Index 0 by default keeps the guard-breaker rule for index 5 out of a case that does not
// ask for it.
Side side(int raw, int effective, bool confused = false, int index = 0)
{
    Side s;
    s.rawKind = raw;
    s.effectiveKind = effective;
    s.confused = confused;
    s.characterIndex = index;
    return s;
}

// A block of a plain kind plays as itself.
Side plain(int kind, bool confused = false)
{
    // Given kSkill, this leaves 4 as the effective kind too, which the outcome table uses as a
    // kind that cannot win.
    return side(kind, kind, confused);
}

TEST(MatchClashTest, BlockKindsComeFromThePictureNameInOrderOfPrecedence)
{
    // In magic_guard.png the word magic stands first and guard still wins, so the order of the
    // checks decides and not the place in the name. An empty name and an unknown word both give
    // kNone.
    const std::vector<std::pair<std::string, int>> cases = {
        {"mini_attack.png", kAttack},   {"mini_magic.png", kMagic},     {"mini_defence.png", kGuard},
        {"mini_guard.png", kGuard},     {"mini_skill.png", kSkill},     {"mini_blank.png", kNone},
        {"", kNone},
        // A name of two words takes the first in the order attack, guard, magic, skill.
        {"attack_magic.png", kAttack},  {"magic_guard.png", kGuard},    {"skill_magic.png", kMagic},
    };
    for (const auto& [name, kind] : cases) {
        EXPECT_EQ(MatchClash::getBlockType(name), kind) << name;
    }
}

TEST(MatchClashTest, EveryPairOfKindsHasItsOutcome)
{
    // (mine, other) -> (mine wins, other wins): attack beats magic, magic beats guard, guard beats
    // attack, equal kinds both win, and nothing wins against no block or with a kind outside 1-3.
    const std::vector<std::tuple<int, int, bool, bool>> table = {
        {kAttack, kNone, false, false},  {kAttack, kAttack, true, true},  {kAttack, kMagic, true, false},
        {kAttack, kGuard, false, true},  {kMagic, kNone, false, false},   {kMagic, kAttack, false, true},
        {kMagic, kMagic, true, true},    {kMagic, kGuard, true, false},   {kGuard, kNone, false, false},
        {kGuard, kAttack, true, false},  {kGuard, kMagic, false, true},   {kGuard, kGuard, true, true},
        {kNone, kNone, false, false},    {kNone, kAttack, false, false},  {kNone, kMagic, false, false},
        {kNone, kGuard, false, false},   {kSkill, kAttack, false, false}, {kAttack, kSkill, false, false},
        {7, kGuard, false, false},
    };
    for (const auto& [mine, other, myWins, otherWins] : table) {
        // Both sides are unconfused and have index 0, so the table sees the bare rules, without
        // the guard breaker.
        const MatchClash::Outcome outcome = MatchClash::decide(plain(mine), plain(other));
        EXPECT_EQ(outcome.myWins, myWins) << mine << " against " << other;
        EXPECT_EQ(outcome.otherWins, otherWins) << mine << " against " << other;
    }
}

TEST(MatchClashTest, ASkillPlaysAsItsActionTypeAndTheGuardBreakerBeatsAGuard)
{
    struct Case {
        const char* what;
        Side mine;
        Side other;
        bool myWins;
        bool otherWins;
    };
    // The guard breaker needs three things at once: a raw kind of skill, index 5 and a guard
    // opposite. The index 4 row and the plain attack row each take one away, and the guard wins
    // again. In the last row equal guards would both win; my breaker would make that true and
    // false, and the opponent's, applied after it, leaves false and true.
    const std::vector<Case> cases = {
        {"a physical skill beats magic", side(kSkill, kAttack), plain(kMagic), true, false},
        {"a magic skill loses to an attack", side(kSkill, kMagic), plain(kAttack), false, true},
        {"a physical skill of index 5 beats a guard", side(kSkill, kAttack, false, 5), plain(kGuard), true, false},
        {"the same skill of index 4 loses to it", side(kSkill, kAttack, false, 4), plain(kGuard), false, true},
        {"index 5 with a plain attack still loses", side(kAttack, kAttack, false, 5), plain(kGuard), false, true},
        {"the opponent's index 5 skill beats my guard", plain(kGuard), side(kSkill, kMagic, false, 5), false, true},
        {"two index 5 skills against guards: the opponent's rule comes last",
         side(kSkill, kGuard, false, 5), side(kSkill, kGuard, false, 5), false, true},
    };
    for (const Case& c : cases) {
        const MatchClash::Outcome outcome = MatchClash::decide(c.mine, c.other);
        EXPECT_EQ(outcome.myWins, c.myWins) << c.what;
        EXPECT_EQ(outcome.otherWins, c.otherWins) << c.what;
    }
}

TEST(MatchClashTest, ConfusionDecidesWhatThePreviewShows)
{
    struct Case {
        const char* what;
        Side mine;
        Side other;
        bool myFlag;
        bool otherFlag;
        bool offerCheat;
    };
    // With both blocks there, a single confused side loses whatever the kinds say, and two
    // confused sides both lose. With a block missing, confusion changes nothing and no side wins.
    // The cheat is offered only where an unconfused player loses, so a confused loser, who shows
    // the same two flags, gets none.
    const std::vector<Case> cases = {
        {"unconfused, mine wins", plain(kAttack), plain(kMagic), true, false, false},
        {"unconfused, mine loses: the cheat is offered", plain(kMagic), plain(kAttack), false, true, true},
        {"equal kinds both win, no offer", plain(kGuard), plain(kGuard), true, true, false},
        {"I am confused: my winning kind loses, no offer", plain(kAttack, true), plain(kMagic), false, true, false},
        {"I am confused against no block: nothing wins", plain(kAttack, true), plain(kNone), false, false, false},
        {"the opponent is confused: mine wins though it would lose", plain(kMagic), plain(kAttack, true), true,
         false, false},
        {"both confused: nothing wins", plain(kAttack, true), plain(kMagic, true), false, false, false},
        {"the opponent is confused and has no block: the base outcome", plain(kAttack), plain(kNone, true), false,
         false, false},
        {"only my block, nobody confused: no offer", plain(kAttack), plain(kNone), false, false, false},
        {"only the opponent's block: no offer", plain(kNone), plain(kAttack), false, false, false},
    };
    for (const Case& c : cases) {
        const MatchClash::Preview shown = MatchClash::preview(c.mine, c.other);
        EXPECT_EQ(shown.myFlag, c.myFlag) << c.what;
        EXPECT_EQ(shown.otherFlag, c.otherFlag) << c.what;
        EXPECT_EQ(shown.offerCheat, c.offerCheat) << c.what;
        // Worked out from the raw kinds in every row, since neither confusion nor the outcome may
        // change whether two blocks are there.
        EXPECT_EQ(shown.bothBlocks, c.mine.rawKind != 0 && c.other.rawKind != 0) << c.what;
    }
}

TEST(MatchClashTest, ASkillTakesItsOwnersSkillActionType)
{
    AvataDataInfo record;
    auto* skill = new FXAnimationInfo();
    skill->type = FXAnimationInfo::TYPE_MAGIC;
    record.effects.insertData("skill", skill);
    // The skill goes into the record before this copy is made from it; the second owner's record
    // stays without one.
    const AvataDataInfoCopy owner(record);
    AvataDataInfo plainRecord;
    const AvataDataInfoCopy withoutSkill(plainRecord);

    EXPECT_EQ(MatchClash::effectiveKind(kSkill, owner), kMagic);
    // A skill block whose owner has no skill counts as no block, so it can win nothing.
    EXPECT_EQ(MatchClash::effectiveKind(kSkill, withoutSkill), kNone);
    for (const int kind : {kNone, kAttack, kMagic, kGuard}) {
        // The owner does have a magic skill here, which must not touch the kinds that are not a
        // skill.
        EXPECT_EQ(MatchClash::effectiveKind(kind, owner), kind);
    }
}

} // namespace
} // namespace qv::test
