// Whole turns of a battle: the blocks the bars collected are taken out for the turn, the two
// class controls act, their behaviors fly under the collision control until they arrive, and
// the match control hears the damage and that both sides have finished.
#include "BattleTestSupport.h"

#include "Resource/Entity/Entities/AvataEntity.h"
#include "Kernel/MessageCast.h"
#include "Scene/Stage/Battle/SI_SendDemage.h"

#include <algorithm>
#include <vector>

namespace qv::test {
namespace {

constexpr int kAttack = CP_CharacterControl::kBlockAttack;
constexpr int kMagic = CP_CharacterControl::kBlockMagic;
constexpr int kDefence = CP_CharacterControl::kBlockDefence;
constexpr int kSkill = CP_CharacterControl::kBlockSkill;

class BattleTurnTest : public BattleTest {
protected:
    struct Hit {
        AvataEntity* avata;
        float demage;
    };

    void SetUp() override
    {
        BattleTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        matchControl->onCommand = [this](SI_CommandProcess* command) {
            if (auto* report = messageAs<SI_SendDemage>(command)) {
                hits.push_back({report->avata, report->demage});
            }
        };
        startBattle(battleOf("IronWarrior", "FrostWizard"));
        if (!HasFatalFailure()) {
            startFight();
        }
    }

    // Plays the bars' next blocks and runs until both sides have finished their actions.
    void playFromBars()
    {
        const auto [mine, theirs] = takeTurnBlocks();
        playTurn(mine, theirs);
        ASSERT_TRUE(game->runUntil(
            [&] {
                return countOf(CP_CharacterControl::kCodeLeftActionFinish) == finished + 1 &&
                       countOf(CP_CharacterControl::kCodeRightActionFinish) == finished + 1;
            },
            5 * kFramesPerSecond))
            << "the turn never finished";
        ++finished;
    }
    int countOf(int code) const
    {
        return static_cast<int>(std::count(matchControl->codes->begin(), matchControl->codes->end(), code));
    }

    std::vector<Hit> hits;
    int finished = 0;
};

TEST_F(BattleTurnTest, TheBarsBlocksArePlayedLastCollectedFirstAndTheirBehaviorsArrive)
{
    sendBlocks(true, kDefence, 1);
    sendBlocks(true, kAttack, 1);
    sendBlocks(false, kSkill, 1);
    sendBlocks(false, kAttack, 1);
    sendBlocks(false, kMagic, 1);
    AvataEntity* player = battle->getMyAvata();
    AvataEntity* opponent = battle->getOtherAvata();

    // Attack against magic: the attack lands, the spell does not.
    playFromBars();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].avata, opponent);
    EXPECT_GT(hits[0].demage, 0.0f);
    EXPECT_TRUE(collusion->getMyBehaviors().empty());
    EXPECT_TRUE(collusion->getOtherBehaviors().empty());

    ASSERT_EQ(otherBar()->getBlocks().size(), 2u);

    // Next turn: the player's guard stops the opponent's attack, and the counter breaks the block
    // the opponent had left.
    nextTurn();
    playFromBars();
    for (const Hit& hit : hits) {
        EXPECT_FALSE(hit.avata == player && hit.demage > 0) << "a guarded attack does the player no damage";
    }
    EXPECT_TRUE(myBar()->getBlocks().empty());
    EXPECT_TRUE(otherBar()->getBlocks().empty()) << "the counter broke the opponent's last block";
    EXPECT_EQ(otherBar()->getBreakEffect()->getParent(), bar.get());
}

} // namespace
} // namespace qv::test
