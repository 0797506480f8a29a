// Whole battles on the stage's screens, headless: from the versus screen's "Tap To Start!!" to the
// result, the board played by the scripted player through real touches, in survival and in
// campaign; a battle lost with and without a bought revival; and the same seed and touches giving
// the same battle twice.
#include "StageTestSupport.h"

#include "Data/Messages/SI_AddCubeInfo.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/CampaignInfo.h"
#include "Data/Tables/GameInfomation.h"
#include "Data/Tables/StageInfo.h"
#include "Kernel/SI_Message.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/Stage/Battle/CP_RevivalControl.h"
#include "Scene/Stage/Battle/CP_RoundControl.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace qv::test {
namespace {

// Seconds of game time a battle may take at most here.
constexpr int kBattleBound = 6 * 60;

GameInfomation* playerRecord()
{
    return InternalDataPool::getPointer()->getGameInfomation();
}

template <typename Table>
Table* table(int tableID)
{
    return static_cast<Table*>(InternalDataPool::getPointer()->getGameData(tableID));
}

// What a battle showed, frame by frame.
struct BattleTrace {
    std::vector<std::pair<float, float>> hitPoints;   // each change of (mine, theirs)
    int reward = 0;
    int rounds = 0;
    bool revived = false;

    void look()
    {
        if (CP_MatchControl* match = matchControl()) {
            const std::pair<float, float> now{match->getMyHp(), match->getOtherHp()};
            if (hitPoints.empty() || hitPoints.back() != now) {
                hitPoints.push_back(now);
            }
            reward = std::max(reward, match->getReward());
            revived = revived || match->isRevived();
        }
        if (CP_RoundControl* round = StagePlayer::findRound()) {
            rounds = std::max(rounds, round->getRound());
        }
    }
};

class StageBattleTest : public StageTest {
protected:
    bool resultShown() const { return menu() != nullptr && menu()->isResult(); }
    bool revivalOffered() const { return StagePlayer::findRevival() != nullptr && game->findScreen(MessageBoxAlter::kScreenID) != nullptr; }
};

struct WonCase {
    const char* name;
    int mode;
};

class WonBattleTest : public StageBattleTest, public ::testing::WithParamInterface<WonCase> {};

TEST_P(WonBattleTest, IsFoughtFromTheTapToTheResultAndPaysTheWinOnce)
{
    const WonCase& c = GetParam();
    reachVersusReady(false, gfx::Language::English, c.mode);
    ASSERT_FALSE(HasFatalFailure());
    const int goldBefore = playerRecord()->getGold();
    const int mapBefore = table<CampaignInfo>(eInternalData_CampaignInfo)->getCurrentMapIndex();
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());

    BattleTrace trace;
    ASSERT_TRUE(playUntil([&] { return resultShown(); }, kBattleBound, false, [&] { trace.look(); }))
        << "the battle never reached its result";
    ASSERT_FALSE(trace.hitPoints.empty()) << "no fight phase was seen";
    const std::pair<float, float> start = trace.hitPoints.front();
    const std::pair<float, float> end = trace.hitPoints.back();
    EXPECT_LE(end.second, 0.0f) << "the opponent still stands";
    EXPECT_GT(end.first, 0.0f);
    EXPECT_GT(start.second, 0.0f);
    EXPECT_GE(trace.rounds, 1);
    EXPECT_TRUE(battle()->isWon());
    EXPECT_TRUE(paused()) << "the result pauses the game under it";

    // The win scene paid the reward once, and the mode's table has the win.
    ASSERT_GT(trace.reward, 0);
    EXPECT_EQ(playerRecord()->getGold(), goldBefore + trace.reward);
    game->stepFrames(2 * kFramesPerSecond);
    EXPECT_EQ(playerRecord()->getGold(), goldBefore + trace.reward) << "the reward was paid twice";
    if (c.mode == kModeCampaign) {
        EXPECT_EQ(table<CampaignInfo>(eInternalData_CampaignInfo)->getCurrentMapIndex(), mapBefore + 1);
    } else {
        EXPECT_TRUE(table<StageInfo>(eInternalData_SurvivalInfo)->getCurrentOpponent().empty())
            << "the beaten opponent is still the current one";
    }

    // "Next": survival brings the next fight's versus screen, campaign its map.
    ASSERT_TRUE(game->tapMember(QuestUI::kScreenID, "next:"));
    if (c.mode == kModeCampaign) {
        EXPECT_TRUE(game->runUntilScene(eGameScene_Campaign, 5 * kFramesPerSecond)) << "the campaign map never came";
    } else {
        ASSERT_TRUE(game->runUntilScreen(StageUI::kScreenID, 5 * kFramesPerSecond)) << "no next versus screen";
        waitVersusReady();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(versus()->getStageNumber(), 2);
        EXPECT_FALSE(paused());
    }
    EXPECT_EQ(playerRecord()->getGold(), goldBefore + trace.reward);
}

INSTANTIATE_TEST_SUITE_P(Modes, WonBattleTest,
                         ::testing::Values(WonCase{"survival", kModeSurvival}, WonCase{"campaign", kModeCampaign}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LostCase {
    const char* name;
    bool buyRevival;
};

class LostBattleTest : public StageBattleTest, public ::testing::WithParamInterface<LostCase> {};

TEST_P(LostBattleTest, EndsOnTheLoseScreenWithRetryAndMainMenu)
{
    const LostCase& c = GetParam();
    reachVersusReady(false);
    ASSERT_FALSE(HasFatalFailure());
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    const int cubesBefore = playerRecord()->getCube();

    // A player who leaves the board alone: the opponent's blocks wear the hit points down.
    BattleTrace trace;
    ASSERT_TRUE(playUntil([&] { return revivalOffered(); }, kBattleBound, true, [&] { trace.look(); }))
        << "the revival was never offered";
    ASSERT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, c.buyRevival ? "yes:" : "no:"));
    if (c.buyRevival) {
        ASSERT_TRUE(playUntil([&] { return trace.revived; }, 5, true, [&] { trace.look(); })) << "no revival";
        EXPECT_EQ(playerRecord()->getCube(), cubesBefore - matchControl()->getRevivalCost());
        EXPECT_GT(matchControl()->getMyHp(), 0.0f);
    }
    ASSERT_TRUE(playUntil([&] { return resultShown(); }, kBattleBound, true, [&] { trace.look(); }))
        << "the lost battle never reached its result";
    EXPECT_FALSE(battle()->isWon());
    EXPECT_LE(trace.hitPoints.back().first, 0.0f);
    EXPECT_EQ(playerRecord()->getCube(), c.buyRevival ? cubesBefore - 5 : cubesBefore) << "the revival was paid wrongly";

    // After a loss "Next" only closes the result; the lose screen's buttons remain and take taps.
    ASSERT_TRUE(game->tapMember(QuestUI::kScreenID, "next:"));
    ASSERT_TRUE(game->runUntil([&] { return menu() == nullptr; }, kFramesPerSecond));
    EXPECT_FALSE(paused());
    gfx::Node* retry = game->findMember(MatchUI::kScreenID, "retry:");
    gfx::Node* mainMenu = game->findMember(MatchUI::kScreenID, "mainmenu:");
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->isVisible());
    EXPECT_EQ(retry->getOpacity(), 255);
    EXPECT_TRUE(mainMenu->isVisible());
    ASSERT_TRUE(game->tapMember(MatchUI::kScreenID, "mainmenu:"));
    EXPECT_TRUE(game->runUntilScene(eGameScene_MainMenu, 5 * kFramesPerSecond)) << "the main menu never came";
}

INSTANTIATE_TEST_SUITE_P(Revival, LostBattleTest,
                         ::testing::Values(LostCase{"declined", false}, LostCase{"bought", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A retry after a loss: paid first (a campaign heart, or the retry price in cubes), and only a
// paid retry replays the stage from the versus screen; too few hearts or cubes show the box that
// says so and change nothing.
struct RetryCase {
    const char* name;
    int mode;
    int heartsLeft;   // the player's hearts when the retry is asked for
    int cubesSpent;   // cubes spent before the retry
    bool replays;
};

class RetryTest : public StageBattleTest, public ::testing::WithParamInterface<RetryCase> {
protected:
    void post(SubjectInfoRegistry* message)
    {
        message->addObserveID(eInternalData_GameInfomation);
        InternalDataPool::getPointer()->addSubjectInfo(message);
    }
};

TEST_P(RetryTest, IsPaidBeforeTheStageIsReplayed)
{
    const RetryCase& c = GetParam();
    reachVersusReady(false, gfx::Language::English, c.mode);
    ASSERT_FALSE(HasFatalFailure());
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(playUntil([&] { return revivalOffered(); }, kBattleBound, true)) << "the revival was never offered";
    ASSERT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, "no:"));
    ASSERT_TRUE(playUntil([&] { return resultShown(); }, kBattleBound, true));
    ASSERT_TRUE(game->tapMember(QuestUI::kScreenID, "next:"));
    ASSERT_TRUE(game->runUntil([&] { return menu() == nullptr; }, kFramesPerSecond));

    while (playerRecord()->getHeartCount() > c.heartsLeft) {
        auto* spend = new SI_Message(0);
        spend->code = GameInfomation::kCodeHeartSpend;
        post(spend);
        game->stepFrame();
    }
    if (c.cubesSpent > 0) {
        auto* spend = new SI_AddCubeInfo(0);
        spend->cube = -c.cubesSpent;
        post(spend);
    }
    game->stepFrames(2);
    const int hearts = playerRecord()->getHeartCount();
    const int cubes = playerRecord()->getCube();
    const int price = battle()->getRetryPrice();
    ASSERT_GT(price, 0);

    ASSERT_TRUE(game->tapMember(MatchUI::kScreenID, "retry:"));
    if (c.mode != kModeCampaign && c.replays) {
        ASSERT_TRUE(game->runUntil([&] { return game->findScreen(MessageBoxAlter::kScreenID) != nullptr; }, kFramesPerSecond))
            << "the price was never asked";
        game->stepFrames(kFramesPerSecond);
        ASSERT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, "yes:"));
    }
    if (c.replays) {
        ASSERT_TRUE(game->runUntilScreen(StageUI::kScreenID, 5 * kFramesPerSecond)) << "the stage was not replayed";
        EXPECT_EQ(playerRecord()->getHeartCount(), c.mode == kModeCampaign ? hearts - 1 : hearts);
        EXPECT_EQ(playerRecord()->getCube(), c.mode == kModeCampaign ? cubes : cubes - price);
        waitVersusReady();
    } else {
        ASSERT_TRUE(game->runUntil([&] { return game->findScreen(MessageBoxAlter::kScreenID) != nullptr; }, kFramesPerSecond))
            << "nothing told the player why";
        game->stepFrames(kFramesPerSecond);
        ASSERT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, "confirm:"));
        game->stepFrames(kFramesPerSecond);
        EXPECT_EQ(versus(), nullptr);
        EXPECT_EQ(playerRecord()->getHeartCount(), hearts);
        EXPECT_EQ(playerRecord()->getCube(), cubes);
    }
}

INSTANTIATE_TEST_SUITE_P(Prices, RetryTest,
                         ::testing::Values(RetryCase{"survival_paid", kModeSurvival, 5, 0, true},
                                           RetryCase{"survival_too_few_cubes", kModeSurvival, 5, 8, false},
                                           RetryCase{"campaign_last_heart", kModeCampaign, 1, 0, true},
                                           RetryCase{"campaign_no_heart", kModeCampaign, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same seed and the same touches: the same hit points turn by turn, the same result and the
// same save file, byte for byte.
TEST_F(StageBattleTest, TheSameSeedAndTouchesGiveTheSameBattleAndSave)
{
    struct Run {
        BattleTrace trace;
        bool won = false;
        std::string save;
    };
    auto runOnce = [&](Run& run) {
        reachVersusReady(false);
        ASSERT_FALSE(HasFatalFailure());
        reachBattleScreen();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(playUntil([&] { return resultShown(); }, kBattleBound, false, [&] { run.trace.look(); }));
        run.won = battle()->isWon();
        game.reset();   // the exit path writes the save once more
        std::ifstream file(writable.path() + "/puzzle/" + InternalDataPool::kSaveFileName, std::ios::binary);
        run.save.assign(std::istreambuf_iterator<char>(file), {});
        std::filesystem::remove_all(writable.path() + "/puzzle");
    };
    Run first;
    Run second;
    runOnce(first);
    ASSERT_FALSE(HasFatalFailure());
    runOnce(second);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(first.trace.hitPoints.size(), 2u);
    EXPECT_EQ(first.trace.hitPoints, second.trace.hitPoints);
    EXPECT_EQ(first.won, second.won);
    ASSERT_FALSE(first.save.empty());
    EXPECT_EQ(first.save, second.save);
}

} // namespace
} // namespace qv::test
