// The stage's frames at the phone size in each language, kept beside the suite for a person to
// look at: the versus screen, the board mid-cascade under the round timer, the pause menu, the
// fight mid-turn (hit-point bars, a damage number, both bars), the win scene and the result after
// it, the revival offer and the lose screen with retry and main menu. Each frame is kept once
// the game shows what it must show.
#include "StageTestSupport.h"
#include "Support/FramePictures.h"

#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/Stage/Battle/CP_BattleBarControl.h"
#include "Scene/Stage/Battle/CP_BattleMyBarControl.h"
#include "Scene/Stage/Battle/CP_BattleOtherBarControl.h"
#include "Scene/Stage/Battle/CP_RevivalControl.h"
#include "Scene/Stage/Battle/CP_SceneWin.h"

namespace qv::test {
namespace {

constexpr int kBattleBound = 6 * 60;

std::string languageName(gfx::Language language)
{
    switch (language) {
    case gfx::Language::Korean:
        return "kor";
    case gfx::Language::Japanese:
        return "jpn";
    default:
        return "eng";
    }
}

class StageFramesTest : public StageTest, public ::testing::WithParamInterface<gfx::Language> {
protected:
    void keep(const std::string& what)
    {
        std::unique_ptr<gfx::Image> frame = game->captureFrame();
        ASSERT_NE(frame, nullptr);
        keepPicture(*frame, "stage_" + what + "_" + languageName(GetParam()) + ".png");
    }
    static bool inPool(int kind)
    {
        for (GameCommandProcess* process : processes()) {
            if (process->kind == kind) {
                return true;
            }
        }
        return false;
    }
};

TEST_P(StageFramesTest, AWonBattleIsDrawn)
{
    reachVersusReady(true, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    keep("versus");
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    keep("board");

    game->pressBack();
    ASSERT_TRUE(game->runUntil([&] { return menu() != nullptr; }, kFramesPerSecond));
    game->stepFrames(kFramesPerSecond);
    keep("pause");
    ASSERT_TRUE(game->tapMember(QuestUI::kScreenID, "esc:"));
    ASSERT_TRUE(game->runUntil([&] { return menu() == nullptr; }, kFramesPerSecond));

    // Mid-turn: a damage number floats while both bars still hold blocks.
    auto midTurn = [] {
        CP_MatchControl* match = matchControl();
        CP_BattleBarControl* mine = StagePlayer::findBar(CP_BattleMyBarControl::kKind);
        CP_BattleBarControl* theirs = StagePlayer::findBar(CP_BattleOtherBarControl::kKind);
        return match != nullptr && match->isBattleActive() && !match->getDemageLabels().empty() && mine != nullptr &&
               theirs != nullptr && !mine->getBlocks().empty() && !theirs->getBlocks().empty();
    };
    ASSERT_TRUE(playUntil(midTurn, kBattleBound)) << "no turn with a damage number and two filled bars";
    // Half a second on, the numbers have jumped aside and turned towards red.
    game->stepFrames(kFramesPerSecond / 2);
    keep("fight");

    ASSERT_TRUE(playUntil([] { return inPool(CP_SceneWin::kKind); }, kBattleBound)) << "the battle was not won";
    game->stepFrames(2 * kFramesPerSecond);
    keep("win");

    ASSERT_TRUE(playUntil([&] { return menu() != nullptr && menu()->isResult(); }, 30)) << "no result";
    game->stepFrames(kFramesPerSecond);
    keep("result");
}

TEST_P(StageFramesTest, ALostBattleIsDrawn)
{
    reachVersusReady(true, GetParam());
    ASSERT_FALSE(HasFatalFailure());
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    auto offered = [&] {
        return StagePlayer::findRevival() != nullptr && game->findScreen(MessageBoxAlter::kScreenID) != nullptr;
    };
    ASSERT_TRUE(playUntil(offered, kBattleBound, true)) << "the revival was never offered";
    // The box drops in; the countdown shows its first seconds.
    game->stepFrames(kFramesPerSecond);
    keep("revival");
    ASSERT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, "no:"));
    ASSERT_TRUE(playUntil([&] { return menu() != nullptr && menu()->isResult(); }, kBattleBound, true));
    ASSERT_TRUE(game->tapMember(QuestUI::kScreenID, "next:"));
    ASSERT_TRUE(game->runUntil([&] { return menu() == nullptr; }, kFramesPerSecond));
    game->stepFrames(kFramesPerSecond);
    keep("lose");
    EXPECT_TRUE(game->findMember(MatchUI::kScreenID, "retry:")->isVisible());
    EXPECT_TRUE(game->findMember(MatchUI::kScreenID, "mainmenu:")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, StageFramesTest,
                         ::testing::Values(gfx::Language::English, gfx::Language::Korean, gfx::Language::Japanese),
                         [](const auto& info) { return languageName(info.param); });

} // namespace
} // namespace qv::test
