// The autoplayer on the whole game, headless: from the main menu through the versus screen, the
// board and the result, each battle counted once with its rounds and the gold it paid; a campaign
// run goes on from map to map; the same seed from the same save gives the same summary; a survival
// run on a save where survival is still locked opens it through the campaign first.
#include "Host/Headless/AutoPlayer.h"
#include "GameTestSupport.h"

#include "Data/InternalDataPool.h"

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace qv::test {
namespace {

class AutoPlayTest : public GameTest {
protected:
    void SetUp() override {}

    std::string saveFolder() const { return writable.path() + "/puzzle"; }

    // One run on a fresh game, from the save left in the folder (none: a first start); the save
    // folder goes with it.
    AutoPlaySummary playOnce(AutoPlayConfig config)
    {
        launch(HeadlessGame::Config{});
        AutoPlaySummary summary = AutoPlayer(game->getBackend(), config).run();
        game.reset();
        std::filesystem::remove_all(saveFolder());
        return summary;
    }

    // Leaves the save of a first start with each of `edits` (an attribute as that save has it,
    // and what it becomes) made: a whole save, since one that lacks a record of a first start is
    // taken for damage.
    void leaveFirstStartSave(const std::vector<std::pair<std::string, std::string>>& edits)
    {
        launch(HeadlessGame::Config{});
        reachMainMenu();
        game.reset();   // the exit path writes the save
        const std::string path = saveFolder() + "/" + InternalDataPool::kSaveFileName;
        std::ifstream in(path);
        std::string save((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        for (const auto& [from, to] : edits) {
            const std::size_t at = save.find(from);
            ASSERT_NE(at, std::string::npos) << from << " in\n" << save;
            save.replace(at, from.size(), to);
        }
        std::ofstream(path, std::ios::trunc) << save;
        std::filesystem::remove(path + ".bak");
    }
    static std::string gameFigures(const AutoPlaySummary& summary)
    {
        const std::string text = summary.toText();
        return text.substr(0, text.find("logic per frame"));
    }
};

TEST_F(AutoPlayTest, PlaysCampaignBattlesFromMapToMapAndTheSameSeedPlaysTheSame)
{
    // Three battles: past the second won one, after which the map screens once stopped taking taps.
    AutoPlayConfig config;
    config.battles = 3;
    config.seed = 5;
    const AutoPlaySummary first = playOnce(config);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(first.failure, "");
    EXPECT_EQ(first.battles(), 3);
    EXPECT_EQ(first.opening.battles(), 0) << "a campaign run has nothing to open";
    EXPECT_GE(first.rounds, 3);
    EXPECT_GT(first.frames, 3 * 60);
    if (first.won > 0) {
        EXPECT_GT(first.goldEarned, 0) << "a won battle pays";
    }
    EXPECT_GT(first.logic.max, 0);
    EXPECT_LE(first.logic.p50, first.logic.p99);
    EXPECT_LE(first.logic.p99, first.logic.max);
    ASSERT_EQ(first.residentKiBAfterBattle.size(), 3u);
    EXPECT_GT(first.peakResidentKiB, 0);

    const AutoPlaySummary second = playOnce(config);
    EXPECT_EQ(gameFigures(second), gameFigures(first));

    // The report says the same as the summary.
    const std::string json = first.toJson();
    EXPECT_NE(json.find("\"battles\": 3,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"failure\": null,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"gold_earned\": " + std::to_string(first.goldEarned) + ","), std::string::npos) << json;
}

TEST_F(AutoPlayTest, ASurvivalRunWhereSurvivalIsLockedOpensItThroughTheCampaignFirst)
{
    // A save that stands at the tenth map, whose win opens survival.
    leaveFirstStartSave({{"currentmapindex=\"1\"", "currentmapindex=\"10\""}});
    ASSERT_FALSE(HasFatalFailure());
    AutoPlayConfig config;
    config.mode = AutoPlayConfig::Mode::Survival;
    config.battles = 1;
    const AutoPlaySummary summary = playOnce(config);
    EXPECT_EQ(summary.failure, "");
    EXPECT_EQ(summary.opening.won, 1) << "the tenth map is won, and survival opens";
    EXPECT_EQ(summary.battles(), 1) << "then the survival battle asked for, counted apart";
    ASSERT_EQ(summary.residentKiBAfterBattle.size(), std::size_t(summary.opening.battles() + 1));
    const std::string text = summary.toText();
    EXPECT_NE(text.find("survival opened after campaign battles " + std::to_string(summary.opening.battles())),
              std::string::npos)
        << text;
    const std::string json = summary.toJson();
    EXPECT_NE(json.find("\"opening_won\": " + std::to_string(summary.opening.won) + ","), std::string::npos) << json;
}

TEST_F(AutoPlayTest, WithoutAHeartTheRunWaitsOnTheMenuForTheNextOne)
{
    // No heart left, and the next one due in ten seconds of its twenty minutes.
    leaveFirstStartSave({{"heartcount=\"5\"", "heartcount=\"0\""}, {"heartdeltatime=\"0\"", "heartdeltatime=\"1190\""}});
    ASSERT_FALSE(HasFatalFailure());
    AutoPlayConfig config;
    config.battles = 1;
    const AutoPlaySummary summary = playOnce(config);
    EXPECT_EQ(summary.failure, "");
    EXPECT_EQ(summary.battles(), 1);
}

} // namespace
} // namespace qv::test
