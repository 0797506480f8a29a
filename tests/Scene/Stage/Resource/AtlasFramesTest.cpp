// The frames drawn from the atlas pages are the frames drawn from the separate pictures, pixel for
// pixel: the same run (seed, clock, touches) is played twice, over the packaged resources and over
// a copy without the atlas indexes, and its frames are compared at the main menu, the versus
// screen, the frame after its tap (the versus screen's last, drawn from its page), the board, the
// fight and the win scene of a won battle in each language (at both picture sizes in one), and the
// revival offer and the lose scene of a lost one. A frame that differs is kept beside the suite, in both
// forms, for a person to look at.
#include "StageTestSupport.h"
#include "Support/FramePictures.h"

#include "Host/Headless/UnpackedResources.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/Stage/Battle/CP_BattleBarControl.h"
#include "Scene/Stage/Battle/CP_BattleMyBarControl.h"
#include "Scene/Stage/Battle/CP_SceneWin.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace qv::test {
namespace {

constexpr int kBattleSeconds = 6 * 60;

struct Case {
    gfx::Language language;
    const char* code;
    gfx::Size frame;   // the device's screen: wider than 320 pixels takes the double-size pictures
    const char* resolution;
};

using Frames = std::vector<std::pair<std::string, std::unique_ptr<gfx::Image>>>;

// Where two frames of one size differ: how many pixels, the largest difference of a channel,
// and the first pixel (origin top left) that differs.
struct Difference {
    int pixels = 0;
    int levels = 0;
    int x = -1, y = -1;
};

Difference compare(const gfx::Image& a, const gfx::Image& b)
{
    Difference difference;
    for (int y = 0; y < a.getHeight(); ++y) {
        for (int x = 0; x < a.getWidth(); ++x) {
            const unsigned p = a.getPixel(x, y), q = b.getPixel(x, y);
            if (p == q) {
                continue;
            }
            if (difference.pixels++ == 0) {
                difference.x = x;
                difference.y = y;
            }
            for (int shift = 0; shift < 32; shift += 8) {
                difference.levels = std::max(difference.levels, std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF)));
            }
        }
    }
    return difference;
}

class AtlasFramesTest : public StageTest, public ::testing::WithParamInterface<Case> {
protected:
    static bool inPool(int kind)
    {
        const std::vector<GameCommandProcess*> running = processes();
        return std::any_of(running.begin(), running.end(), [kind](const GameCommandProcess* p) { return p->kind == kind; });
    }

    // One battle from launch, over `resources` and a save folder of its own, won by the scripted
    // player when `win`, else lost by a player who only waits; its frames at the moments above.
    Frames play(const std::string& resources, bool win)
    {
        Frames frames;
        const gfx::test::TempFolder save;
        HeadlessGame::Config config;
        config.offscreen = true;
        config.language = GetParam().language;
        config.frameSize = GetParam().frame;
        config.resourceRoot = resources;
        config.writablePath = save.path();
        launch(std::move(config));
        auto keep = [&](const char* moment) {
            std::unique_ptr<gfx::Image> frame = game->captureFrame();
            EXPECT_NE(frame, nullptr) << moment;
            if (frame != nullptr) {
                frames.emplace_back(moment, std::move(frame));
            }
        };
        reachMainMenu();
        if (HasFatalFailure()) {
            return frames;
        }
        game->stepFrames(kFramesPerSecond);
        keep("menu");

        game->enterStage(kModeSurvival, "StarMagician");
        EXPECT_TRUE(game->runUntilScreen(StageUI::kScreenID, 5 * kFramesPerSecond)) << "no versus screen";
        waitVersusReady();
        if (HasFatalFailure()) {
            return frames;
        }
        keep("versus");
        EXPECT_TRUE(game->tapMember(StageUI::kScreenID, "start:"));
        keep("tap");
        EXPECT_TRUE(game->runUntil([&] { return battle() != nullptr && versus() == nullptr; }, 5 * kFramesPerSecond));
        game->stepFrames(5 * kFramesPerSecond);
        keep("board");

        if (win) {
            auto fight = [] {
                CP_MatchControl* match = matchControl();
                CP_BattleBarControl* mine = StagePlayer::findBar(CP_BattleMyBarControl::kKind);
                return match != nullptr && match->isBattleActive() && mine != nullptr && !mine->getBlocks().empty();
            };
            EXPECT_TRUE(playUntil(fight, kBattleSeconds)) << "no fight";
            game->stepFrames(kFramesPerSecond / 2);
            keep("fight");
            EXPECT_TRUE(playUntil([] { return inPool(CP_SceneWin::kKind); }, kBattleSeconds)) << "not won";
            game->stepFrames(2 * kFramesPerSecond);
            keep("win");
        } else {
            auto offered = [&] {
                return StagePlayer::findRevival() != nullptr && game->findScreen(MessageBoxAlter::kScreenID) != nullptr;
            };
            EXPECT_TRUE(playUntil(offered, kBattleSeconds, true)) << "the revival was never offered";
            game->stepFrames(kFramesPerSecond);
            keep("revival");
            EXPECT_TRUE(game->tapMember(MessageBoxAlter::kScreenID, "no:"));
            EXPECT_TRUE(playUntil([&] { return menu() != nullptr && menu()->isResult(); }, kBattleSeconds, true));
            EXPECT_TRUE(game->tapMember(QuestUI::kScreenID, "next:"));
            EXPECT_TRUE(game->runUntil([&] { return menu() == nullptr; }, kFramesPerSecond));
            game->stepFrames(kFramesPerSecond);
            keep("lose");
        }
        game.reset();
        return frames;
    }

    void expectSameFrames(bool win)
    {
        const gfx::test::TempFolder unpacked;
        qv::linkResourcesWithoutAtlases(QV_RESOURCES_DIR, unpacked.path());
        const Frames fromPages = play(QV_RESOURCES_DIR, win);
        ASSERT_FALSE(HasFatalFailure());
        const Frames fromPictures = play(unpacked.path(), win);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(fromPages.size(), fromPictures.size());
        for (std::size_t i = 0; i < fromPages.size(); ++i) {
            const auto& [moment, page] = fromPages[i];
            const gfx::Image& pictures = *fromPictures[i].second;
            ASSERT_EQ(page->getWidth(), pictures.getWidth());
            ASSERT_EQ(page->getHeight(), pictures.getHeight());
            const Difference difference = compare(*page, pictures);
            EXPECT_EQ(difference.pixels, 0)
                << moment << ": " << difference.pixels << " pixels differ, by up to " << difference.levels
                << " levels, the first at (" << difference.x << ", " << difference.y << ")";
            if (difference.pixels != 0) {
                const std::string stem =
                    std::string("atlas_") + moment + "_" + GetParam().code + "_" + GetParam().resolution;
                keepPicture(*page, stem + "_pages.png");
                keepPicture(pictures, stem + "_pictures.png");
            }
        }
    }
};

// Every language at the smaller size, where a battle is drawn four times as fast; the larger
// size in one, as the words pages of the three languages are packed alike (their pictures have
// the same sizes) and hold their own pixels exactly (AtlasTest).
TEST_P(AtlasFramesTest, AWonBattleIsDrawnAsFromTheSeparatePictures)
{
    expectSameFrames(true);
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesAndSizes, AtlasFramesTest,
    ::testing::Values(Case{gfx::Language::English, "eng", {768, 1136}, "2x"},
                      Case{gfx::Language::English, "eng", {320, 480}, "1x"},
                      Case{gfx::Language::Korean, "kor", {320, 480}, "1x"},
                      Case{gfx::Language::Japanese, "jpn", {320, 480}, "1x"}),
    [](const auto& info) { return std::string(info.param.code) + "_" + info.param.resolution; });

// A lost battle waits out every round, so it is played once, at the smaller size: its pictures
// are on the pages the won battle's are.
using AtlasLostFramesTest = AtlasFramesTest;

TEST_P(AtlasLostFramesTest, ALostBattleIsDrawnAsFromTheSeparatePictures)
{
    expectSameFrames(false);
}

INSTANTIATE_TEST_SUITE_P(English, AtlasLostFramesTest,
                         ::testing::Values(Case{gfx::Language::English, "eng", {320, 480}, "1x"}),
                         [](const auto& info) { return std::string(info.param.code) + "_" + info.param.resolution; });

} // namespace
} // namespace qv::test
