/*
 * Drives the survival, arcade and campaign tables the way the game does: control codes start a
 * mode, report a won or lost fight or go back to the menu, and question messages bring back the
 * opponent, map, reward and round settings. The versus question is not a plain read, because in
 * the queue modes it takes the next opponent, so its order among the win and loss codes matters.
 * Results are checked in the tables, in the save, in the game center reports and in the codes that
 * reach the player record. Campaign progress is read at start, so a save must be written before
 * it.
 */
#include "RecordingGameCenter.h"
#include "TableTestFixture.h"

#include "Data/Messages/SI_BattleCenterInfo.h"
#include "Data/Messages/SI_BattleInfo.h"
#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Messages/SI_MatchReward.h"
#include "Data/Messages/SI_RoundInfo.h"
#include "Data/Messages/SI_StageSelect.h"
#include "Data/Messages/SI_StageSelectUIInfo.h"
#include "Data/Messages/SI_StageUIInfo.h"
#include "Kernel/MessageCast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qv::test {
namespace {

constexpr int kModeStarted = 0x20002;
constexpr int kBattleWon = 0x40014;
constexpr int kBattleLost = 0x40015;
constexpr int kBackToMenu = 0x40016;
// These two travel the other way: the mode tables send them to the player record. Both lie above
// the limit that PlayerProbe uses to pick out what it keeps.
constexpr int kHeartBack = 0x2000010;
constexpr int kUnlockSurvival = 0x2000014;

// Stands in for the player record and keeps the control codes the mode tables send it.
struct PlayerProbe : GameDataObserve {
    PlayerProbe() : GameDataObserve(eInternalData_GameInfomation) {}
    // Loading and saving do nothing, so the tests need no player data file.
    void loadGameData(InternalDataPool*) override {}
    void saveGameData(InternalDataPool*) override {}
    void processObserve(SubjectInfo* info) override
    {
        // Codes sent to every table arrive here too. Those for the modes, such as 0x40014, are
        // below 0x2000000 and are dropped, which leaves just the ones meant for the player record.
        if (auto* message = messageAs<SI_Message>(info); message != nullptr && message->code >= 0x2000000) {
            codes.push_back(message->code);
        }
    }
    std::vector<int> codes;
};

class StageInfoTest : public TableTest {
protected:
    void SetUp() override
    {
        writeCharacters(6);
        writeStages(mapRange(1, 30), 20, 6);
        // The earlier factory is copied before makeTable is replaced. Calling makeTable from
        // inside the new function would call itself without end.
        auto game = makeTable;
        makeTable = [this, game](int id) -> GameDataObserve* {
            if (id == eInternalData_GameInfomation) {
                probe = new PlayerProbe;
                return probe;
            }
            return game(id);
        };
    }
    InternalDataPool& start(int modeTable)
    {
        // The character table is always started along with the mode, since the opponent queues are
        // filled from its characters and it supplies the opponent's record.
        return startPool({eInternalData_GameInfomation, eInternalData_CharacterInfo, modeTable});
    }
    // The codes the player record received once the pool delivered what was queued.
    std::vector<int> deliveredCodes()
    {
        pool->update(0.0f);
        return probe->codes;
    }
    // What the versus screen's question brings back.
    struct Stage {
        std::string opponentName;
        int opponentIndex;
        // Tests compare this address with the character table's own entry, so it must not be used
        // once the pool has been started again.
        const AvataDataInfo* opponent;
        int stageNumber;
        int mode;
    };
    Stage nextStage()
    {
        SI_StageUIInfo stage(0);
        addressAsTheGameDoes(stage);
        deliver(stage);
        return {stage.opponentName, stage.opponentIndex, stage.opponent, stage.stageNumber, stage.mode};
    }
    // Battle questions go to the mode tables first, then to the character table.
    static void addressAsTheGameDoes(SubjectInfo& message)
    {
        for (int id : {eInternalData_ArcadeInfo, eInternalData_SurvivalInfo, eInternalData_CampaignInfo,
                       eInternalData_CharacterInfo}) {
            message.addObserveID(id);
        }
    }
    CampaignInfo& campaign() { return table<CampaignInfo>(eInternalData_CampaignInfo); }
    SurvivalInfo& survival() { return table<SurvivalInfo>(eInternalData_SurvivalInfo); }
    // The campaign may refuse the choice, for example for a map not reached yet, so a test that
    // depends on it should look at getSelectedMap() afterwards.
    void selectMap(int index)
    {
        SI_StageSelect select(0);
        select.mapIndex = index;
        deliver(select);
    }

    // Set each time a pool creates the player table, so it is null before start() and points to a
    // new probe after every later start.
    PlayerProbe* probe = nullptr;
};

TEST_F(StageInfoTest, AnInactiveModeAnswersNothing)
{
    start(eInternalData_SurvivalInfo);
    Stage stage = nextStage();
    // The table exists but its mode was not started, so the fields keep the values the message was
    // created with.
    EXPECT_EQ(stage.mode, 0);
    EXPECT_TRUE(stage.opponentName.empty());
    sendCode(kModeStarted, eInternalData_SurvivalInfo);
    stage = nextStage();
    EXPECT_EQ(stage.mode, StageInfo::MODE_SURVIVAL);
    EXPECT_FALSE(stage.opponentName.empty());
    EXPECT_EQ(stage.stageNumber, 1);
    EXPECT_EQ(stage.opponent, characters().getCharacter(stage.opponentName)) << "the character table names it";
}

TEST_F(StageInfoTest, ALostSurvivalFightIsFoughtAgainstTheSameOpponent)
{
    start(eInternalData_SurvivalInfo);
    sendCode(kModeStarted, eInternalData_SurvivalInfo);
    nextStage();
    sendCode(kBattleWon);
    const Stage second = nextStage();
    // Unlike the versus question, this one reports the current fight and takes nobody from the
    // queue: the name is still the second one and the count stays at 2.
    SI_BattleInfo battle(0);
    deliver(battle);
    EXPECT_EQ(battle.opponentName, second.opponentName);
    EXPECT_EQ(battle.battleCount, 2);
    sendCode(kBattleLost);
    sendCode(kBattleLost);  // a repeated loss puts nobody back twice
    const Stage retry = nextStage();
    EXPECT_EQ(retry.opponentName, second.opponentName);
    // The lost opponent comes back as stage 2 again. Without the name being put back, the retry
    // would meet the third opponent.
    EXPECT_EQ(retry.stageNumber, 2);
    SI_BattleInfo again(0);
    deliver(again);
    EXPECT_EQ(again.opponentName, second.opponentName);
    EXPECT_EQ(again.battleCount, 2);
}

TEST_F(StageInfoTest, SurvivalRefillsAnEmptyQueueAndNeverRunsDry)
{
    start(eInternalData_SurvivalInfo);
    sendCode(kModeStarted, eInternalData_SurvivalInfo);
    std::multiset<std::string> met;
    // Thirteen fights with six characters use up two whole queues (12 fights) and the first name
    // of a third. Each name is therefore met at least twice, and one of them three times.
    for (int fight = 1; fight <= 13; ++fight) {
        const Stage stage = nextStage();
        ASSERT_FALSE(stage.opponentName.empty()) << fight;
        EXPECT_EQ(stage.stageNumber, fight);
        met.insert(stage.opponentName);
        sendCode(kBattleWon);
    }
    for (const std::string& name : std::vector<std::string>(kTestNames.begin(), kTestNames.begin() + 6)) {
        EXPECT_GE(met.count(name), 2u) << name << ": every queue holds every character once";
    }
}

TEST_F(StageInfoTest, TheQueueIsAShuffleOfEveryCharacterThatASeedRepeats)
{
    auto order = [this] {
        start(eInternalData_SurvivalInfo);
        const auto& queue = survival().getOpponentQueue();
        // The queue holds pointers to names, so the text is copied before the next start()
        // replaces the tables behind them.
        std::vector<std::string> names;
        for (const std::string* name : queue) {
            names.push_back(*name);
        }
        return names;
    };
    const std::vector<std::string> first = order();
    EXPECT_EQ(order(), first);
    std::vector<std::string> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> all(kTestNames.begin(), kTestNames.begin() + 6);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(sorted, all);
    seed = 99;
    // Six names have 720 orders, and two seeds could by chance give the same one. After a change
    // to the roster or the shuffle, this may need another seed.
    EXPECT_NE(order(), first);
}

TEST_F(StageInfoTest, SurvivalIsClearedOnceWhenFourNamesAreLeft)
{
    RecordingGameCenter gameCenter;
    start(eInternalData_SurvivalInfo);
    sendCode(kModeStarted, eInternalData_SurvivalInfo);
    for (int win = 1; win <= 3; ++win) {
        nextStage();
        sendCode(kBattleWon);
        // Of six names, the first win leaves five and the second leaves four, which clears the
        // mode. The third win must not report it again, hence the single entry expected below.
        EXPECT_EQ(survival().isSurvivalClear(), win >= 2) << win;
    }
    EXPECT_EQ(gameCenter.reports, std::vector<std::string>{"arcade=100"});
    EXPECT_EQ(saved("suviverinfo", "suvivereclear"), "true");
    restartPool();
    EXPECT_TRUE(survival().isSurvivalClear());
}

TEST_F(StageInfoTest, BackToTheMenuEndsTheRunAndShufflesAFullQueue)
{
    start(eInternalData_SurvivalInfo);
    sendCode(kModeStarted, eInternalData_SurvivalInfo);
    // Two questions take two names out, so a size of 6 after the menu code shows that the queue
    // was rebuilt and not merely kept.
    nextStage();
    nextStage();
    sendCode(kBackToMenu);
    EXPECT_FALSE(survival().isActive());
    EXPECT_EQ(survival().getBattleCount(), 0);
    EXPECT_EQ(survival().getOpponentQueue().size(), 6u);
    sendCode(kBattleLost);
    EXPECT_EQ(survival().getOpponentQueue().size(), 6u) << "the fight left half-way puts nobody back";
}

TEST_F(StageInfoTest, WinRewardsCountTheFightsOrTheMap)
{
    start(eInternalData_SurvivalInfo);
    sendCode(kModeStarted, eInternalData_SurvivalInfo);
    for (int fight = 0; fight < 3; ++fight) {
        nextStage();
    }
    SI_MatchReward reward(0);
    deliver(reward);
    // The count follows the versus questions asked, not the fights won, since no win was sent. The
    // score fits 100 for each fight plus the reward of 20 from SetUp: 3 x 100 + 20 = 320. For the
    // campaign below it fits 50 for each map number: 7 x 50 + 20 = 370.
    EXPECT_EQ(reward.battleCount, 3);
    EXPECT_EQ(reward.score, 320);

    start(eInternalData_CampaignInfo);
    // The pool is started again after this so that the campaign loads progress 9, without which
    // map 7 could not be selected.
    writeSave("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<campaigninfo currentmapindex=\"9\"/>\n");
    start(eInternalData_CampaignInfo);
    sendCode(kModeStarted, eInternalData_CampaignInfo);
    selectMap(7);
    SI_MatchReward map(0);
    deliver(map);
    EXPECT_EQ(map.battleCount, 7);
    EXPECT_EQ(map.score, 370);
}

TEST_F(StageInfoTest, ModeQuestionsGetTheModesRoundSettings)
{
    start(eInternalData_SurvivalInfo);
    sendCode(kModeStarted, eInternalData_SurvivalInfo);
    SI_RoundInfo round(0);
    deliver(round);
    EXPECT_EQ(round.mode, StageInfo::MODE_SURVIVAL);
    ASSERT_NE(round.roundData, nullptr);
    EXPECT_EQ(round.roundData->roundMax, 0);
    EXPECT_FLOAT_EQ(round.roundData->roundTime, 25.0f);
    SI_BattleCenterInfo centre(0);
    deliver(centre);
    // Both questions hand out the same record, not two equal ones, so the addresses can be
    // compared.
    EXPECT_EQ(centre.roundData, round.roundData);
}

TEST_F(StageInfoTest, ASaveWithoutCampaignRecordStartsAtTheFirstMapAndWritesIt)
{
    // The keys begin at 3 to show that the first map is the lowest key that exists, not a fixed 0
    // or 1.
    writeStages(mapRange(3, 12), 100, 6);
    start(eInternalData_CampaignInfo);
    EXPECT_EQ(campaign().getCurrentMapIndex(), 3);
    EXPECT_EQ(campaign().getSelectedMap(), nullptr);
    const std::string file = readSave();
    EXPECT_NE(file.find("<campaigninfo currentmapindex=\"3\" clear10=\"false\" clear50=\"false\"/>"), std::string::npos)
        << file;
}

TEST_F(StageInfoTest, ClearingMapTenOpensMapElevenAndSurvival)
{
    // Created before the win is sent, so that it is there to collect the reports that the win
    // causes.
    RecordingGameCenter gameCenter;
    writeSave("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<campaigninfo currentmapindex=\"10\"/>\n");
    start(eInternalData_CampaignInfo);
    sendCode(kModeStarted, eInternalData_CampaignInfo);
    selectMap(10);
    const Stage stage = nextStage();
    EXPECT_EQ(stage.stageNumber, 10);
    // writeStages picks the unit as key mod characters, here 10 % 6 = 4.
    EXPECT_EQ(stage.opponentIndex, 4);
    EXPECT_EQ(stage.opponent, characters().getCharacter(4));
    sendCode(kBattleWon);
    // The order is part of the check: the heart comes back first, then survival is unlocked.
    EXPECT_EQ(deliveredCodes(), (std::vector<int>{kHeartBack, kUnlockSurvival}));
    EXPECT_EQ(gameCenter.reports, (std::vector<std::string>{"campaign10=100", "campaign=10"}));
    EXPECT_TRUE(campaign().isClear10());
    EXPECT_FALSE(campaign().isClear50());
    EXPECT_EQ(campaign().getCurrentMapIndex(), 11);
    // Winning the furthest map also moves the selection on, so the next fight needs no new
    // selectMap().
    EXPECT_EQ(campaign().getSelectedMap()->mapIndex, 11);
    EXPECT_EQ(saved("campaigninfo", "currentmapindex"), "11");
    EXPECT_EQ(saved("campaigninfo", "clear10"), "true");
    restartPool();
    EXPECT_EQ(campaign().getCurrentMapIndex(), 11);
    EXPECT_TRUE(campaign().isClear10());
}

TEST_F(StageInfoTest, ReplayingAnEarlierMapDoesNotAdvance)
{
    writeSave("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<campaigninfo currentmapindex=\"5\"/>\n");
    start(eInternalData_CampaignInfo);
    sendCode(kModeStarted, eInternalData_CampaignInfo);
    RecordingGameCenter gameCenter;
    selectMap(3);
    sendCode(kBattleWon);
    // A win on an old map still gives the heart back, but reports nothing, and the selection
    // returns from map 3 to the furthest map, 5.
    EXPECT_EQ(deliveredCodes(), std::vector<int>{kHeartBack});
    EXPECT_TRUE(gameCenter.reports.empty());
    EXPECT_EQ(campaign().getCurrentMapIndex(), 5);
    EXPECT_EQ(campaign().getSelectedMap()->mapIndex, 5);
    selectMap(6);
    EXPECT_EQ(campaign().getSelectedMap()->mapIndex, 5) << "a map not reached yet cannot be picked";
}

// The campaign advances to the next map that exists and never selects one that does not.
TEST_F(StageInfoTest, CampaignProgressFollowsTheMapsThatExist)
{
    struct Case {
        const char* name;
        std::vector<int> keys;
        const char* savedIndex;  // nullptr: no record
        int loaded;
        int clear;               // the map won, the furthest one
        int after;
    };
    // A saved index without a map falls back to the nearest lower key: 4 among {1, 2, 5} loads 2,
    // and 999 among 1 to 30 loads 30. If there is no lower key, as for -5, or the text is not a
    // number, the first map is used. A win moves on to the next higher key, so 2 leads to 5, and
    // the last map leads to itself.
    for (const Case& c : {Case{"keys 1-30, last map", mapRange(1, 30), "30", 30, 30, 30},
                          Case{"keys 1-30, map 29", mapRange(1, 30), "29", 29, 29, 30},
                          Case{"keys 0-29", mapRange(0, 29), "29", 29, 29, 29},
                          Case{"keys 0-29, no record", mapRange(0, 29), nullptr, 0, 0, 1},
                          Case{"gaps", {1, 2, 5}, "2", 2, 2, 5},
                          Case{"saved between gaps", {1, 2, 5}, "4", 2, 2, 5},
                          Case{"saved beyond the last", mapRange(1, 30), "999", 30, 30, 30},
                          Case{"saved negative", mapRange(1, 30), "-5", 1, 1, 2},
                          Case{"saved text", mapRange(1, 30), "abc", 1, 1, 2}}) {
        writeStages(c.keys, 100, 6);
        // A row without an index writes a save holding just the declaration, so the campaign
        // record is missing and not merely empty.
        writeSave(c.savedIndex == nullptr ? std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")
                                          : std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                                        "<campaigninfo currentmapindex=\"") +
                                                c.savedIndex + "\"/>\n");
        start(eInternalData_CampaignInfo);
        EXPECT_EQ(campaign().getCurrentMapIndex(), c.loaded) << c.name;
        sendCode(kModeStarted, eInternalData_CampaignInfo);
        // In each row this is the map that was just loaded as the furthest, so the win is one that
        // should advance.
        selectMap(c.clear);
        ASSERT_NE(campaign().getSelectedMap(), nullptr) << c.name;
        sendCode(kBattleWon);
        EXPECT_EQ(campaign().getCurrentMapIndex(), c.after) << c.name;
        ASSERT_NE(campaign().getSelectedMap(), nullptr) << c.name;
        EXPECT_EQ(campaign().getSelectedMap()->mapIndex, c.after) << c.name;
    }
}

TEST_F(StageInfoTest, FiftyMapsClearTheSecondMilestone)
{
    writeStages(mapRange(1, 60), 100, 6);
    writeSave("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<campaigninfo currentmapindex=\"49\" clear10=\"true\"/>\n");
    start(eInternalData_CampaignInfo);
    sendCode(kModeStarted, eInternalData_CampaignInfo);
    selectMap(49);
    sendCode(kBattleWon);
    EXPECT_FALSE(campaign().isClear50());
    // The first win moved progress and selection from 49 to 50, so this second win counts for map
    // 50 without another selectMap().
    sendCode(kBattleWon);
    EXPECT_TRUE(campaign().isClear50());
    EXPECT_EQ(campaign().getCurrentMapIndex(), 51);
}

TEST_F(StageInfoTest, CampaignQuestionsGetTheMapsLevelAndOpponent)
{
    writeSave("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<campaigninfo currentmapindex=\"12\"/>\n");
    start(eInternalData_CampaignInfo);
    // The map list and the level question are answered before the mode is started. Only the battle
    // question further down comes after the start code.
    SI_StageSelectUIInfo maps(0);
    deliver(maps);
    EXPECT_EQ(maps.currentMapIndex, 12);
    EXPECT_EQ(maps.maps.size(), 30u);
    selectMap(8);
    SI_CampaignDataInfo data(0);
    deliver(data);
    EXPECT_EQ(data.opponentLevel, 8);
    // The level equals the map's key, and the unit is 8 % 6 = 2.
    EXPECT_EQ(data.opponentIndex, 2);
    sendCode(kModeStarted, eInternalData_CampaignInfo);
    SI_BattleInfo battle(0);
    addressAsTheGameDoes(battle);
    deliver(battle);
    EXPECT_EQ(battle.mode, StageInfo::MODE_CAMPAIGN);
    EXPECT_EQ(battle.opponentIndex, 2);
    EXPECT_EQ(battle.opponent, characters().getCharacter(2));
}

TEST_F(StageInfoTest, ArcadeEndsWhenItsQueueIsEmpty)
{
    start(eInternalData_ArcadeInfo);
    sendCode(kModeStarted, eInternalData_ArcadeInfo);
    auto& arcade = table<ArcadeInfo>(eInternalData_ArcadeInfo);
    for (int fight = 1; fight <= 6; ++fight) {
        EXPECT_FALSE(nextStage().opponentName.empty()) << fight;
        sendCode(kBattleWon);
    }
    // Six wins together put just one heart code in the player record.
    EXPECT_EQ(deliveredCodes(), std::vector<int>{kHeartBack});
    // The sixth win does not clear the mode yet. The flag is set and saved when the next versus
    // question finds the queue empty, so the order of these checks matters.
    EXPECT_FALSE(arcade.isArcadeClear());
    EXPECT_TRUE(nextStage().opponentName.empty());
    EXPECT_TRUE(arcade.isArcadeClear());
    EXPECT_EQ(saved("ArcadeInfo", "arcadeclear"), "true");
}

} // namespace
} // namespace qv::test
