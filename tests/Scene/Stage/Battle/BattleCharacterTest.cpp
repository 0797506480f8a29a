/*
 * Plays single turns between real character controls and real battle bars, then judges the outcome
 * by the blocks left in those bars. Each test builds the fight first, fills a bar, lets the blocks
 * arrive, and only then plays a turn, because the effects under test act on blocks already in the
 * bar. Results are awaited with a time limit, since a turn takes many frames to land.
 */
#include "BattleTestSupport.h"

#include "Scene/Stage/Battle/CP_CharacterControl.h"
#include "Scene/Stage/Battle/CharacterControlMaker.h"

#include <algorithm>

namespace qv::test {

namespace {

using C = CP_CharacterControl;

// The character controls in a battle with its real bars.
class BattleCharacterTest : public BattleTest {
protected:
    // Fatal assertions inside startBattle return only from that function, so the failure is
    // checked before the controls are made from a battle that may not have loaded.
    void fight(const char* me, const char* other)
    {
        startBattle(battleOf(me, other));
        if (!HasFatalFailure()) {
            startFight(&createCharacterControl);
        }
    }
    // A Wizard's skill lands with two magic blocks and an attack in the opponent's bar.
    void drainByWizard(bool wizardIsMine)
    {
        fight(wizardIsMine ? "FrostWizard" : "IronWarrior", wizardIsMine ? "IronWarrior" : "FrostWizard");
        ASSERT_FALSE(HasFatalFailure());
        CP_BattleBarControl* drained = wizardIsMine ? otherBar() : myBar();
        CP_BattleBarControl* own = wizardIsMine ? myBar() : otherBar();
        // The first argument picks the receiving bar, so the negation fills the bar facing the
        // Wizard.
        sendBlocks(!wizardIsMine, C::kBlockMagic, 2);
        sendBlocks(!wizardIsMine, C::kBlockAttack, 1);
        game->stepFrames(2);
        ASSERT_EQ(countOf(drained, C::kBlockMagic), 2);
        if (wizardIsMine) {
            playTurn(C::kBlockSkill, C::kBlockNone);
        } else {
            playTurn(C::kBlockNone, C::kBlockSkill);
        }
        ASSERT_TRUE(game->runUntil([&] { return countOf(own, C::kBlockMagic) == 2; }, 6 * kFramesPerSecond));
        EXPECT_EQ(countOf(drained, C::kBlockMagic), 0);
        // The attack block must survive, which shows that the skill takes by kind and does not
        // empty the bar.
        EXPECT_EQ(countOf(drained, C::kBlockAttack), 1);
    }

    static int countOf(const CP_BattleBarControl* bar, int type)
    {
        const auto& blocks = bar->getBlocks();
        return static_cast<int>(std::count_if(blocks.begin(), blocks.end(), [type](Entity* block) {
            return CP_BattleBarControl::getType(block->getEntityName()) == type;
        }));
    }
};

TEST_F(BattleCharacterTest, DefenceThatStopsAnAttackBreaksABlockOfTheAttackersBar)
{
    fight("IronWarrior", "SwiftArcher");
    ASSERT_FALSE(HasFatalFailure());
    sendBlocks(false, C::kBlockAttack, 3);
    game->stepFrames(2);
    ASSERT_EQ(otherBar()->getBlocks().size(), 3u);
    playTurn(C::kBlockDefence, C::kBlockAttack);
    ASSERT_TRUE(game->runUntil([this] { return otherBar()->getBlocks().size() == 2u; }, 5 * kFramesPerSecond));
    // Another second of frames would expose a second block breaking late from the same defence.
    game->stepFrames(kFramesPerSecond);
    EXPECT_EQ(otherBar()->getBlocks().size(), 2u);
    EXPECT_TRUE(myBar()->getBlocks().empty());
}

TEST_F(BattleCharacterTest, PlayersWizardDrainsTheOpponentsMagicBlocks)
{
    drainByWizard(true);
}

TEST_F(BattleCharacterTest, OpponentsWizardDrainsThePlayersMagicBlocks)
{
    drainByWizard(false);
}

} // namespace

} // namespace qv::test
