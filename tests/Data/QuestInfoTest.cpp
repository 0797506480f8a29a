/*
 * Drives QuestInfo through its messages: hits make quests done, and done quests are then replaced
 * and paid, either by the pay-out code or by the result popup's messages. A quest joins one part
 * from each of three lists in the quest file, which SetUp writes and some tests rewrite before
 * start(). After a pay-out code the tests run pool->update before they read the gold. A replaced
 * quest is recognised by its serial, as a new draw may have the same parts as the old one.
 */
#include "RecordingGameCenter.h"
#include "TableTestFixture.h"

#include "Data/Messages/SI_QeustResult.h"
#include "Data/Messages/SI_QeustUIInfo.h"
#include "Data/Messages/SI_QuestReward.h"
#include "Data/Messages/SI_QuestSkip.h"
#include "Data/Messages/SI_QuestSourceInfo.h"
#include "Data/Quests/AttackCountQuestSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace qv::test {
namespace {

constexpr int kPayOut = 0x40013;
constexpr int kStageLoaded = 0x40012;

std::string questFile(const std::string& lists)
{
    return kDeclaration + "<questinfo cube=\"3\" successcount=\"2\" shareurl=\"https://x.example/\" "
                          "sharetext=\"castle %d\" shareicon=\"i.png\">" + lists + "</questinfo>\n";
}

const std::string kScopes = "<level1><part accumulate=\"true\" str=\"from now on,\" value=\"1\"/>"
                            "<part accumulate=\"false\" str=\"in a battle,\" value=\"2\"/></level1>";
// Two scopes and two whos with the single objective open at level 1 make four different quests,
// just enough for three slots that must differ. who is false in both, so no quest names a
// character and a hit by anyone counts.
const std::string kWhos = "<level2><part who=\"false\" value=\"1\"/><part who=\"false\" value=\"3\"/></level2>";
// One hit finishes the first objective.
const std::string kObjectives = "<level3 observetype=\"attackcount\"><sublevel><info str=\"[Hits]\" value=\"50\"/>"
                                "</sublevel><quest str=\"land a hit\" level=\"-1\" value=\"2\" attackcount=\"1\"/>"
                                "<quest str=\"land 30 hits\" level=\"5\" value=\"4\" accumulate=\"true\" "
                                "attackcount=\"30\"/></level3>";

class QuestInfoTest : public TableTest {
protected:
    void SetUp() override
    {
        writeCharacters(3);
        writePlayer(1000, 10);
        writeData("questinfo.sm", questFile(kScopes + kWhos + kObjectives));
    }
    InternalDataPool& start()
    {
        return startPool({eInternalData_GameInfomation, eInternalData_CharacterInfo, eInternalData_QuestInfo});
    }
    QuestInfo& quests() { return table<QuestInfo>(eInternalData_QuestInfo); }
    QuestSource* quest(int slot) { return quests().getQuest(slot); }

    void hitWith(int character, int level = 1)
    {
        SI_QuestSourceInfo hit(0);
        hit.characterIndex = character;
        hit.characterLevel = level;
        hit.hitKind = 1;
        hit.addObserveID(eInternalData_QuestInfo);
        deliver(hit);
    }
    int doneCount()
    {
        int done = 0;
        for (int slot = 1; slot <= QuestInfo::kSlots; ++slot) {
            done += quest(slot) != nullptr && quest(slot)->done ? 1 : 0;
        }
        return done;
    }
    // Call it before the done quests are replaced, and with a quest in every slot: unlike
    // doneCount it reads the slot without testing for null.
    int valueOfDone()
    {
        int value = 0;
        for (int slot = 1; slot <= QuestInfo::kSlots; ++slot) {
            value += quest(slot)->done ? quest(slot)->getValue() : 0;
        }
        return value;
    }
    // The quests the popup is offered to replace the done ones, handed back with the write flag.
    void popupReplacesDoneQuests(int times = 1)
    {
        // The first message collects the active quests; the second carries the same pointers back
        // with write set, which is what lets the table replace the done ones.
        SI_QeustResult fetch(0);
        deliver(fetch);
        SI_QeustResult result(0);
        result.write = true;
        for (std::size_t slot = 0; slot < result.quests.size(); ++slot) {
            result.quests[slot] = fetch.quests[slot];
        }
        for (int n = 0; n < times; ++n) {
            result.handled = false;
            deliver(result);
        }
    }
    // The popup's reward message, addressed as the quest table checks it.
    void popupReward(int gold, bool throughQuestTable)
    {
        SI_QuestReward reward(0);
        reward.gold = gold;
        if (throughQuestTable) {
            reward.addObserveID(eInternalData_QuestInfo);
        }
        reward.addObserveID(eInternalData_GameInfomation);
        deliver(reward);
    }
};

TEST_F(QuestInfoTest, FirstStartDrawsThreeDifferentQuestsThatARestartKeeps)
{
    start();
    std::vector<std::vector<int>> parts;
    for (int slot = 1; slot <= QuestInfo::kSlots; ++slot) {
        ASSERT_NE(quest(slot), nullptr) << slot;
        // The three part indexes identify a quest, so a set of size 3 below means three different
        // ones. Pointers would not do, as a restart builds new objects.
        parts.push_back({quest(slot)->first->index, quest(slot)->second->index, quest(slot)->objective->index});
        EXPECT_EQ(quest(slot)->objective->level, QuestLevel3::NO_LEVEL) << "greatest level 1 gets no level-5 quest";
    }
    EXPECT_EQ(std::set<std::vector<int>>(parts.begin(), parts.end()).size(), 3u);
    EXPECT_EQ(quests().getSuccessCount(), 2) << "from the quest file";
    restartPool();
    for (int slot = 1; slot <= QuestInfo::kSlots; ++slot) {
        const std::vector<int> again{quest(slot)->first->index, quest(slot)->second->index, quest(slot)->objective->index};
        EXPECT_EQ(again, parts[static_cast<std::size_t>(slot - 1)]) << slot;
    }
}

TEST_F(QuestInfoTest, AnObjectiveAboveTheGreatestLevelIsNeverDrawn)
{
    for (const auto& [greatest, expectLevelFive] : std::vector<std::pair<int, bool>>{{4, false}, {5, true}}) {
        writeSave(kDeclaration + "<gameinfomation greatelevel=\"" + std::to_string(greatest) + "\"/>\n");
        start();
        bool drawnLevelFive = false;
        // Greatest levels 4 and 5 stand on the two sides of the objective's level 5, so reaching
        // the level is enough. The || stops drawing once such an objective has come up; at 4 the
        // full 200 draws are made.
        for (int draw = 0; draw < 200; ++draw) {
            drawnLevelFive = drawnLevelFive || quests().createQuestSource(0)->objective->level == 5;
        }
        EXPECT_EQ(drawnLevelFive, expectLevelFive) << greatest;
    }
}

// A saved quest that names parts or a character that do not exist is drawn anew.
TEST_F(QuestInfoTest, DamagedSavedQuestsAreDrawnAgainAndCountersKeptInRange)
{
    writeSave(readTestData("saves/bad_quest_indexes.sm"));
    start();
    for (int slot = 1; slot <= 2; ++slot) {
        ASSERT_NE(quest(slot), nullptr) << slot;
        EXPECT_LT(quest(slot)->objective->index, 2) << slot;
        EXPECT_EQ(quest(slot)->avatarIndex, -1) << slot;
    }
    // The third saved quest has valid parts and is kept; its count of -7 is raised to 0, which
    // makes it done as soon as it is loaded.
    auto* counted = dynamic_cast<AttackCountQuestSource*>(quest(3));
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->first->index, 0);
    EXPECT_EQ(counted->second->index, 1);
    EXPECT_EQ(counted->remaining, 0) << "-7 hits left is none left";
    EXPECT_TRUE(counted->done);
    EXPECT_EQ(quests().getSuccessCount(), 5) << "the saved count of finished quests";
}

// Drawing ends even when no set of three different quests exists, and without characters.
TEST_F(QuestInfoTest, DrawingEndsWhenNoQuestCanBeDifferent)
{
    // One scope, one who and one objective open at this level leave a single possible quest, so
    // the search for a different one has to give up and repeat it. who is true but CharacterInfo
    // is not started, hence the -1.
    writeData("questinfo.sm", questFile("<level1><part accumulate=\"false\" str=\"in a battle,\" value=\"2\"/></level1>"
                                        "<level2><part who=\"true\" value=\"2\"/></level2>" + kObjectives));
    startPool({eInternalData_GameInfomation, eInternalData_QuestInfo});
    for (int slot = 1; slot <= QuestInfo::kSlots; ++slot) {
        ASSERT_NE(quest(slot), nullptr) << slot;
        EXPECT_EQ(quest(slot)->avatarIndex, -1) << "no characters to name";
    }
    writeData("questinfo.sm", questFile(kScopes));
    start();
    EXPECT_EQ(quest(1), nullptr) << "no objectives, no quest";
    // With empty slots the messages still have to be handled: the skip price comes from the quest
    // file, and the pay-out and the hit find no quest to work on.
    SI_QeustUIInfo ui(0);
    deliver(ui);
    EXPECT_EQ(ui.skipPrice, 3);
    sendCode(kPayOut, eInternalData_QuestInfo);
    hitWith(0);
}

TEST_F(QuestInfoTest, ProgressIsResetAtBattleStartUnlessItCarries)
{
    // Nine hits are asked for, so two leave 7 and no quest is done before the stage starts. A
    // scope with accumulate keeps the 7 and the other goes back to 9.
    writeData("questinfo.sm", questFile(kScopes + kWhos +
                                        "<level3 observetype=\"attackcount\"><sublevel><info str=\"[H]\" value=\"50\"/>"
                                        "</sublevel><quest str=\"land 9 hits\" level=\"-1\" value=\"2\" attackcount=\"9\"/>"
                                        "</level3>"));
    start();
    hitWith(1);
    hitWith(2);
    sendCode(kStageLoaded);
    for (int slot = 1; slot <= QuestInfo::kSlots; ++slot) {
        auto* counted = dynamic_cast<AttackCountQuestSource*>(quest(slot));
        ASSERT_NE(counted, nullptr);
        EXPECT_EQ(counted->remaining, counted->first->accumulate ? 7 : 9) << slot;
    }
    restartPool();
    int carried = 0;
    for (int slot = 1; slot <= QuestInfo::kSlots; ++slot) {
        carried += dynamic_cast<AttackCountQuestSource*>(quest(slot))->remaining == 7 ? 1 : 0;
    }
    // At least one is certain: one scope does not accumulate, and with two whos that makes two
    // different quests, too few for three slots.
    EXPECT_GE(carried, 1) << "carried progress survives a restart";
}

TEST_F(QuestInfoTest, PayOutPaysEveryDoneQuestOnceAndDrawsNewOnes)
{
    RecordingGameCenter gameCenter;
    start();
    hitWith(0);
    ASSERT_EQ(doneCount(), 3);
    const int reward = valueOfDone();
    const int serial = quest(1)->serial;
    sendCode(kPayOut, eInternalData_QuestInfo);
    pool->update(0.0f);
    EXPECT_EQ(player().getGold(), 1000 + reward);
    // The 2 from the quest file plus the three quests paid. The second pay-out finds nothing done,
    // so the gold stays and no second report is sent.
    EXPECT_EQ(quests().getSuccessCount(), 5);
    EXPECT_EQ(doneCount(), 0);
    EXPECT_NE(quest(1)->serial, serial);
    sendCode(kPayOut, eInternalData_QuestInfo);
    pool->update(0.0f);
    EXPECT_EQ(player().getGold(), 1000 + reward);
    EXPECT_EQ(gameCenter.reports, std::vector<std::string>{"challenge=5"});
}

// The result popup replaces the done quests, and its reward is the one this table checked.
TEST_F(QuestInfoTest, ThePopupsRewardIsPaidOnce)
{
    struct Case {
        const char* name;
        bool throughQuestTable;
        int writes;
        int claimed;  // the gold the popup asks for
    };
    for (const Case& c : {Case{"as checked", true, 1, -1}, Case{"result sent twice", true, 2, -1},
                          Case{"a popup asking for more", true, 1, 999999},
                          Case{"reward sent past the quest table", false, 1, -1}}) {
        writeSave(kDeclaration);
        start();
        hitWith(0);
        const int reward = valueOfDone();
        popupReplacesDoneQuests(c.writes);
        EXPECT_EQ(doneCount(), 0) << c.name;
        // Whatever the popup claims, the total is what valueOfDone gave: 999999 does not raise it,
        // and a reward that misses the quest table is still paid once by the time both pay-outs
        // have run.
        popupReward(c.claimed == -1 ? reward : c.claimed, c.throughQuestTable);
        sendCode(kPayOut, eInternalData_QuestInfo);
        pool->update(0.0f);
        sendCode(kPayOut, eInternalData_QuestInfo);
        pool->update(0.0f);
        EXPECT_EQ(player().getGold(), 1000 + reward) << c.name;
        EXPECT_EQ(quests().getSuccessCount(), 5) << c.name;
    }
}

TEST_F(QuestInfoTest, AResultWithoutDoneQuestsReplacesNothing)
{
    start();
    const int serial = quest(2)->serial;
    popupReplacesDoneQuests();
    EXPECT_EQ(quest(2)->serial, serial);
    popupReward(500, true);
    EXPECT_EQ(player().getGold(), 1000);
}

// Only a quest that is active can be skipped, and the skip is charged by the quest table.
TEST_F(QuestInfoTest, SkippingChargesOnlyForAnActiveQuest)
{
    start();
    // Built from the parts of quest 1 but a different object, so the table has to compare the
    // pointer and not the parts.
    AttackCountQuestSource stranger(quest(1)->first, quest(1)->second, quest(1)->objective, -1, "", 0);
    struct Case {
        const char* name;
        QuestSource* target;
        bool success;
        int cubes;
    };
    const int serial = quest(2)->serial;
    // The cases share one run, so their order counts: the two refusals leave 10 cubes and the
    // third pays 3. The pointer for slot 2 is read here, before any skip, and stays good because
    // the refusals replace nothing.
    for (const Case& c : {Case{"not an active quest", &stranger, false, 10}, Case{"none", nullptr, false, 10},
                          Case{"slot 2", quest(2), true, 7}}) {
        SI_QuestSkip skip(0);
        skip.skipQuest = c.target;
        skip.newCubeCount = 1000;  // a screen's idea of the balance is never taken
        deliver(skip);
        EXPECT_EQ(skip.success, c.success) << c.name;
        EXPECT_EQ(player().getCube(), c.cubes) << c.name;
        EXPECT_EQ(skip.newCubeCount, c.cubes) << c.name;
        EXPECT_EQ(skip.quests[1], quest(2)) << c.name;
    }
    EXPECT_NE(quest(2)->serial, serial);
    writeSave(kDeclaration + "<gameinfomation cube=\"2\"/>\n");
    start();
    SI_QuestSkip poor(0);
    poor.skipQuest = quest(1);
    deliver(poor);
    EXPECT_FALSE(poor.success);
    EXPECT_EQ(player().getCube(), 2);
}

TEST_F(QuestInfoTest, ThePopupGetsTheQuestsAndTheSharePost)
{
    start();
    SI_QeustUIInfo ui(0);
    deliver(ui);
    EXPECT_EQ(ui.quests[0], quest(1));
    EXPECT_EQ(ui.quests[2], quest(3));
    EXPECT_EQ(ui.shareText, "castle %d");
    EXPECT_EQ(ui.shareUrl, "https://x.example/");
    EXPECT_EQ(ui.shareIcon, "i.png");
}

// The quests of the save (a text of the QuestInfo record), or "" without one.
std::string savedQuests(const std::string& save)
{
    // The slice starts at the opening tag, so the record's attributes are compared as well as its
    // quests; the closing tag is left out.
    const std::size_t begin = save.find("<QuestInfo");
    const std::size_t end = save.find("</QuestInfo>");
    return begin == std::string::npos || end == std::string::npos ? std::string() : save.substr(begin, end - begin);
}

// Packaged data that cannot be read is not damage in the save: a run without the quest or the
// character data draws nothing in place of the saved quests and writes them back as they were,
// so the next run with its data has them all.
TEST_F(QuestInfoTest, SavedQuestsSurviveARunWithoutTheirData)
{
    start();
    hitWith(0);
    pool.reset();
    const std::string saved = savedQuests(readSave());
    // Without this check, two empty strings would compare equal below and the test would pass with
    // nothing saved.
    ASSERT_NE(saved.find("questsource"), std::string::npos);
    const std::string save = readSave();
    for (const char* file : {"questinfo.sm", "characterinfo.sm"}) {
        const std::string data = readFile(resourceRoot() + "eng/" + file);
        std::filesystem::remove(resourceRoot() + "eng/" + file);
        start();
        EXPECT_EQ(quests().getQuest(1) == nullptr, std::string(file) == "questinfo.sm") << file;
        // Both ways of writing are run, the background save and the shutdown, so neither may
        // change the saved quests.
        pool->saveObserve();
        pool.reset();
        EXPECT_EQ(savedQuests(readSave()), saved) << file;

        writeData(file, data);
        start();
        pool.reset();
        EXPECT_EQ(savedQuests(readSave()), saved) << file << ": read back whole with the data";
        // Puts the first save back, so the second file is tested from the same state.
        writeSave(save);
    }
}

} // namespace
} // namespace qv::test
