// The revival offer as the match control makes it, on a battle whose player has fallen: an
// accepted offer is paid and revives, one whose spend the player record refuses loses the battle
// with the cubes left as they were, and a declined or unanswered one loses it; a lost battle shows
// its lose scene once.
#include "BattleTestSupport.h"

#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/GameInfomation.h"
#include "Kernel/CommandProcess.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/Stage/Battle/CP_MatchControl.h"
#include "Scene/Stage/Battle/CP_RevivalControl.h"
#include "Scene/Stage/Battle/CP_SceneLose.h"

#include <functional>
#include <string>

namespace qv::test {
namespace {

// A match control that lets the test act just before the revival offer's answer reaches it.
class ResultMatchControl : public CP_MatchControl {
public:
    void reciverRevival(void* requester, void* offer) override
    {
        if (beforeAnswer) {
            beforeAnswer();
        }
        CP_MatchControl::reciverRevival(requester, offer);
    }

    std::function<void()> beforeAnswer;
};

enum class Answer { Yes, No, LeftAlone };

struct Case {
    const char* name;
    Answer answer;
    int spentMeanwhile;   // cubes another purchase takes just before the answer arrives
    bool revived;
    int cubesAfter;       // the player starts with 10; the revival costs 5
};

class RevivalMatchTest : public BattleTest, public ::testing::WithParamInterface<Case> {
protected:
    static GameInfomation* record() { return InternalDataPool::vObject.load()->getGameInfomation(); }
    static int processesOfKind(int kind)
    {
        const CommandSourceList* group = GameCommandPool::getPointer()->getCommandProcess()->getKindGroup(kind);
        return group != nullptr ? static_cast<int>(group->size()) : 0;
    }

    // The battle with the player at 0 hit points, and its revival offer up.
    void fallen()
    {
        startBattle(battleOf("IronWarrior", "SwiftArcher", StageInfo::MODE_SURVIVAL));
        if (HasFatalFailure()) {
            return;
        }
        match = new ResultMatchControl;
        match->setAvataInfo(battle->getMyAvata(), battle->getOtherAvata(), *battle->getMyData(), *battle->getOtherData());
        match->setMatchResource(nullptr, nullptr, nullptr, nullptr, nullptr);
        match->setHP(0.0f, battle->getOtherHp());
        SI_GameCommandProcess::addGameCommand(match);
        ASSERT_TRUE(game->runUntil([&] { return match->getRevivalCost() > 0; }, kFramesPerSecond))
            << "the revival terms never came";
        ASSERT_EQ(match->getRevivalCost(), 5);
        ASSERT_EQ(record()->getCube(), 10);
        sendCode(CP_MatchControl::kCodeFightStart, CP_MatchControl::kKind);
        ASSERT_TRUE(game->runUntilScreen(MessageBoxAlter::kScreenID, kFramesPerSecond)) << "no revival offer";
        EXPECT_EQ(processesOfKind(CP_RevivalControl::kKind), 1);
        game->stepFrames(kFramesPerSecond / 2);
    }

    ResultMatchControl* match = nullptr;   // owned by the command pool
};

TEST_P(RevivalMatchTest, TheAnswerAndThePlayerRecordDecide)
{
    const Case& c = GetParam();
    fallen();
    ASSERT_FALSE(HasFatalFailure());
    match->beforeAnswer = [spent = c.spentMeanwhile] {
        if (spent > 0) {
            ASSERT_TRUE(record()->spendCube(spent));
        }
    };
    switch (c.answer) {
    case Answer::Yes:
        ASSERT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, "yes:"));
        break;
    case Answer::No:
        ASSERT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, "no:"));
        break;
    case Answer::LeftAlone:
        break;
    }
    const int bound = 12 * kFramesPerSecond;
    ASSERT_TRUE(game->runUntil([&] { return match->isRevived() || match->isBattleOver(); }, bound)) << "no outcome";
    game->stepFrames(kFramesPerSecond);

    EXPECT_EQ(match->isRevived(), c.revived);
    EXPECT_EQ(match->isBattleOver(), !c.revived);
    EXPECT_EQ(record()->getCube(), c.cubesAfter);
    EXPECT_EQ(processesOfKind(CP_RevivalControl::kKind), 0) << "the offer is over";
    EXPECT_EQ(game->findScreen(MessageBoxAlter::kScreenID), nullptr);
    EXPECT_EQ(processesOfKind(CP_SceneLose::kKind), c.revived ? 0 : 1);
    if (c.revived) {
        const int target = static_cast<int>(static_cast<float>(battle->getMyData()->hp) * match->getRevivalRatio());
        EXPECT_FLOAT_EQ(match->getMyHp(), static_cast<float>(target));
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, RevivalMatchTest,
                         ::testing::Values(Case{"AcceptedAndPaid", Answer::Yes, 0, true, 5},
                                           Case{"AcceptedButTheSpendIsRefused", Answer::Yes, 8, false, 2},
                                           Case{"Declined", Answer::No, 0, false, 10},
                                           Case{"LeftAlone", Answer::LeftAlone, 0, false, 10}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qv::test
