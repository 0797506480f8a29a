// The autoplayer on the whole game, headless: from the main menu through the versus screen, the
// board and the result, each battle counted once with its rounds and the gold it paid; a campaign
// run goes on from map to map; the same seed from the same save gives the same summary; a survival
// run on a save where survival is still locked opens it through the campaign first; by the policy,
// hearts bought in the heart shop and the character grown on its screen, and a battle that ends
// in a one-button box counted as lost.
#include "Host/Headless/AutoPlayer.h"
#include "Support/GameTest.h"

#include "Data/Pool/InternalDataPool.h"

#include <fstream>
#include <map>
#include <iterator>
#include <utility>
#include <vector>

namespace qv::test {
namespace {

class AutoPlayTest : public GameTest {
protected:
    void SetUp() override {}

    std::string saveFolder() const { return writable.path() + "/puzzle"; }

    std::string savePath() const { return saveFolder() + "/" + InternalDataPool::kSaveFileName; }

    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // One run on a fresh game, from the save left in the folder (none: a first start); the save
    // folder goes with it, and the save it held at the end is kept in `lastSave`.
    AutoPlaySummary playOnce(AutoPlayConfig config)
    {
        launch(HeadlessGame::Config{});
        AutoPlaySummary summary = AutoPlayer(game->getBackend(), config).run();
        game.reset();   // the exit path writes the save
        lastSave = readFile(savePath());
        std::filesystem::remove_all(saveFolder());
        return summary;
    }

    // The whole-number attribute `name` of the save's element that begins `element` ("<IronWarrior").
    static int savedNumber(const std::string& save, const std::string& element, const std::string& name)
    {
        const std::size_t at = save.find(element);
        const std::size_t attribute = save.find(" " + name + "=\"", at);
        if (at == std::string::npos || attribute == std::string::npos || attribute > save.find('>', at)) {
            ADD_FAILURE() << element << " " << name << " not in\n" << save;
            return -1;
        }
        return std::stoi(save.substr(attribute + name.size() + 3));
    }

    // Leaves the save of a first start with each of `edits` (an attribute as that save has it,
    // and what it becomes) made: a whole save, since one that lacks a record of a first start is
    // taken for damage.
    void leaveFirstStartSave(const std::vector<std::pair<std::string, std::string>>& edits)
    {
        launch(HeadlessGame::Config{});
        reachMainMenu();
        game.reset();   // the exit path writes the save
        const std::string path = savePath();
        std::string save = readFile(path);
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

    std::string lastSave;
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

TEST_F(AutoPlayTest, WithTheHeartPolicyARunWithoutAHeartBuysTheRefillWhenItsCubesCoverThePrice)
{
    // The refill costs 5 cubes. Without enough, the shop is looked at and left, and the run waits
    // for the next heart (due in ten seconds) as a run without the policy does.
    struct Case {
        const char* name;
        const char* cubes;
        const char* refillSeconds;   // into the twenty minutes of the next heart
        int refills;
        int spent;
    };
    for (const Case& c : {Case{"enough cubes", "10", "0", 1, 5}, Case{"too few cubes", "4", "1190", 0, 0}}) {
        SCOPED_TRACE(c.name);
        leaveFirstStartSave({{" cube=\"10\"", std::string(" cube=\"") + c.cubes + "\""},
                             {"heartcount=\"5\"", "heartcount=\"0\""},
                             {"heartdeltatime=\"0\"", std::string("heartdeltatime=\"") + c.refillSeconds + "\""}});
        ASSERT_FALSE(HasFatalFailure());
        AutoPlayConfig config;
        config.battles = 1;
        config.between.buyHearts = true;
        const AutoPlaySummary summary = playOnce(config);
        EXPECT_EQ(summary.failure, "");
        EXPECT_EQ(summary.battles(), 1);
        EXPECT_EQ(summary.between.heartRefills, c.refills);
        EXPECT_EQ(savedNumber(lastSave, "<gameinfomation", "cube"), std::stoi(c.cubes) - c.spent + summary.cubesEarned);
        const std::string text = summary.toText();
        EXPECT_EQ(text.find("hearts refilled 1") != std::string::npos, c.refills == 1) << text;
    }
}

TEST_F(AutoPlayTest, WithTheGrowthPolicyTheCharacterWearsTheBestItemsHeldAndIsLevelledUpWithItsGold)
{
    // Gold for two level-ups (500 and 900, not the third's 1700); two of the warrior's weapons,
    // its armour, and an archer's armour it may not wear.
    leaveFirstStartSave({{" gold=\"1000\"", " gold=\"2000\""},
                         {"<inveninfo invenindex=\"0\"/>",
                          "<inveninfo invenindex=\"4\"><invendata index=\"1\" itemindex=\"111\" reversion=\"-1\"/>"
                          "<invendata index=\"2\" itemindex=\"112\" reversion=\"-1\"/>"
                          "<invendata index=\"3\" itemindex=\"121\" reversion=\"-1\"/>"
                          "<invendata index=\"4\" itemindex=\"222\" reversion=\"-1\"/></inveninfo>"}});
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = readFile(savePath());
    AutoPlayConfig config;
    config.battles = 1;
    config.seed = 3;
    config.between.grow = true;
    const AutoPlaySummary first = playOnce(config);
    EXPECT_EQ(first.failure, "");
    EXPECT_EQ(first.battles(), 1);
    EXPECT_EQ(first.between.levelUps, 2);
    EXPECT_EQ(first.between.itemsWorn, 2) << "the better weapon at once, and the armour";
    EXPECT_EQ(savedNumber(lastSave, "<IronWarrior", "level"), 3);
    EXPECT_EQ(savedNumber(lastSave, "<gameinfomation", "gold"), 2000 - 500 - 900 + first.goldEarned);
    for (const auto& [item, wearer] : {std::pair{1, -1}, {2, 0}, {3, 0}, {4, -1}}) {
        EXPECT_EQ(savedNumber(lastSave, "<invendata index=\"" + std::to_string(item) + "\"", "reversion"), wearer)
            << "item " << item;
    }
    const std::string grownSave = lastSave;

    // The same seed from the same save grows and plays the same, to the same save.
    std::filesystem::create_directories(saveFolder());
    std::ofstream(savePath()) << before;
    const AutoPlaySummary second = playOnce(config);
    EXPECT_EQ(gameFigures(second), gameFigures(first));
    EXPECT_EQ(lastSave, grownSave);
}

TEST_F(AutoPlayTest, ABattleEndedByTheOneButtonBoxOfARevivalWithoutTheCubesCountsAsLost)
{
    // The last map at the starting level, which this seed loses; the revival is said yes to
    // without a cube, and the game answers with a box whose OK leaves the battle for the menu.
    leaveFirstStartSave({{"currentmapindex=\"1\"", "currentmapindex=\"60\""}, {" cube=\"10\"", " cube=\"0\""}});
    ASSERT_FALSE(HasFatalFailure());
    AutoPlayConfig config;
    config.battles = 1;
    config.seed = 4;
    config.buyRevival = true;
    const AutoPlaySummary summary = playOnce(config);
    EXPECT_EQ(summary.failure, "");
    EXPECT_EQ(summary.lost, 1);
    EXPECT_EQ(summary.lostByMap, (std::map<int, int>{{60, 1}}));
    EXPECT_EQ(savedNumber(lastSave, "<gameinfomation", "cube"), 0) << "nothing was paid";
    const std::string text = summary.toText();
    EXPECT_NE(text.find("campaign map reached 60; lost on map 60 x1"), std::string::npos) << text;
}

} // namespace
} // namespace qv::test
