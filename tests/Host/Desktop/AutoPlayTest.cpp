// The autoplayer on the whole game, headless: from the main menu through the versus screen, the
// board and the result, the battle counted once with its rounds and the gold it paid; the same
// seed from the same save gives the same summary; survival locked on a first start is a clear
// stop, not a hang.
#include "Host/Headless/AutoPlayer.h"
#include "Support/GameTest.h"

namespace qv::test {
namespace {

class AutoPlayTest : public GameTest {
protected:
    void SetUp() override {}

    AutoPlaySummary playOnce(AutoPlayConfig config)
    {
        launch(HeadlessGame::Config{});
        AutoPlaySummary summary = AutoPlayer(game->getBackend(), config).run();
        game.reset();
        std::filesystem::remove_all(writable.path() + "/puzzle");
        return summary;
    }
    static std::string gameFigures(const AutoPlaySummary& summary)
    {
        const std::string text = summary.toText();
        return text.substr(0, text.find("logic per frame"));
    }
};

TEST_F(AutoPlayTest, PlaysACampaignBattleThroughTheScreensAndTheSameSeedPlaysTheSame)
{
    AutoPlayConfig config;
    config.battles = 1;
    config.seed = 5;
    const AutoPlaySummary first = playOnce(config);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(first.failure, "");
    EXPECT_EQ(first.battles(), 1);
    EXPECT_GE(first.rounds, 1);
    EXPECT_GT(first.frames, 60);
    if (first.won == 1) {
        EXPECT_GT(first.goldEarned, 0) << "a won battle pays";
    }
    EXPECT_GT(first.logic.max, 0);
    EXPECT_LE(first.logic.p50, first.logic.p99);
    EXPECT_LE(first.logic.p99, first.logic.max);
    ASSERT_EQ(first.residentKiBAfterBattle.size(), 1u);
    EXPECT_GT(first.peakResidentKiB, 0);

    const AutoPlaySummary second = playOnce(config);
    EXPECT_EQ(gameFigures(second), gameFigures(first));

    // The report says the same as the summary.
    const std::string json = first.toJson();
    EXPECT_NE(json.find("\"battles\": 1,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"failure\": null,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"gold_earned\": " + std::to_string(first.goldEarned) + ","), std::string::npos) << json;
}

TEST_F(AutoPlayTest, StopsWithTheReasonWhenSurvivalIsLocked)
{
    AutoPlayConfig config;
    config.mode = AutoPlayConfig::Mode::Survival;
    const AutoPlaySummary summary = playOnce(config);
    EXPECT_EQ(summary.battles(), 0);
    EXPECT_NE(summary.failure.find("survival is locked"), std::string::npos) << summary.failure;
    EXPECT_LT(summary.frames, 20 * kFramesPerSecond) << "told at the main menu, not after waiting";
    const std::string json = summary.toJson();
    EXPECT_NE(json.find("\"failure\": \"survival is locked"), std::string::npos) << json;
}

} // namespace
} // namespace qv::test
