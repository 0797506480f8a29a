// The survival centre between the real bars of a battle: the opponent's AI fills the opponent's
// bar over the round time, and the blocks the player earns reach the player's bar.
#include "BattleCenterTestSupport.h"
#include "BattleTestSupport.h"

#include "Kernel/SI_GameCommandProcess.h"
#include "Scene/Stage/Battle/CP_SurviverBattleCenterControl.h"
#include "Scene/Stage/Board/SI_SlotToBarControl.h"

#include <memory>

namespace qv::test {
namespace {

class BattleCenterBarTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        startBattle(battleOf("IronWarrior", "SwiftArcher", StageInfo::MODE_SURVIVAL));
        if (HasFatalFailure()) {
            return;
        }
        opponent = std::make_unique<AvataDataInfoCopy>(static_cast<const AvataDataInfo&>(*battle->getOtherData()));
        for (AIInfo* profile : {&opponent->aiBase, &opponent->aiLevel, &opponent->aiRound, &opponent->aiStage}) {
            *profile = AIInfo{};
        }
        opponent->needsSlot = NeedsSlotInfo{1, 2, 1, 1};
        script->me = battle->getMyData();
        script->other = opponent.get();
    }

    void startCentre()
    {
        auto* made = new Scripted<CP_SurviverBattleCenterControl>(script);
        SI_GameCommandProcess::addGameCommand(made);
        game->stepFrame();
        ASSERT_TRUE(made->isLoaded());
        sendCode(CP_BattleCenterControl::kCodeRoundStart, CP_BattleCenterControl::kKind);
    }

    int blocksOf(const CP_BattleBarControl* bar, int kind) const
    {
        int count = 0;
        for (const Entity* block : bar->getBlocks()) {
            count += CP_BattleBarControl::getType(block->getEntityName()) == kind ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<CentreScript> script = std::make_shared<CentreScript>();
    std::unique_ptr<AvataDataInfoCopy> opponent;
};

TEST_F(BattleCenterBarTest, TheAIFillsTheOpponentsBarOverTheRoundTime)
{
    opponent->aiBase.attack = {1.0f, 0, 0, 1.0f};   // a block a second
    opponent->aiBase.magic = {3.0f, 0, 0, 2.0f};    // 3 points every two seconds, 2 a block
    script->round = RoundDataInfo{0, 3, 6.5f};
    startCentre();
    sendCode(CP_BattleCenterControl::kCodePuzzleStart, CP_BattleCenterControl::kKind);
    game->stepFrames(10 * kFramesPerSecond);
    EXPECT_EQ(blocksOf(otherBar(), CP_CharacterControl::kBlockAttack), 6);
    // Draws of 3 points at 2, 4 and 6 s: 1 block (1 left), 2 blocks (none left), 1 block (1 left).
    EXPECT_EQ(blocksOf(otherBar(), CP_CharacterControl::kBlockMagic), 4);
    EXPECT_EQ(otherBar()->getBlocks().size(), 10u);
    EXPECT_TRUE(myBar()->getBlocks().empty()) << "the AI fills only its own side";
}

TEST_F(BattleCenterBarTest, ThePlayersEarnedBlocksReachThePlayersBar)
{
    startCentre();
    for (const int kind : {CP_CharacterControl::kBlockDefence, CP_CharacterControl::kBlockSkill}) {
        auto* earned = new SI_SlotToBarControl(0);   // as a full gauge sends them
        earned->blockType = kind;
        earned->count = 2;
        GameCommandPool::sendSubjectInfo(earned);
        game->stepFrames(2);
    }
    EXPECT_EQ(blocksOf(myBar(), CP_CharacterControl::kBlockDefence), 2);
    EXPECT_EQ(blocksOf(myBar(), CP_CharacterControl::kBlockSkill), 2);
    EXPECT_TRUE(otherBar()->getBlocks().empty());
}

} // namespace
} // namespace qv::test
