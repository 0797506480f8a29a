#include "RecordingGameCenter.h"
#include "TableTestFixture.h"

#include "Data/Messages/SI_BattleInfo.h"
#include "Data/Messages/SI_BattleResultInfo.h"
#include "Data/Messages/SI_CampaignCharSelectUIInfo.h"
#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Messages/SI_CharacterBuyInfo.h"
#include "Data/Messages/SI_CharacterSelect.h"
#include "Data/Messages/SI_CharacterUIInfo.h"
#include "Data/Messages/SI_LevelUpInfo.h"
#include "Data/Messages/SI_QuestSourceInfo.h"
#include "Data/Messages/SI_ReviverInfo.h"
#include "Data/Messages/SI_SlotGuageInfo.h"
#include "Data/Messages/SI_StageUIInfo.h"
#include "Data/Tables/CharacterInfo.h"
#include "Kernel/MessageCast.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// SetUp writes three characters and a player with 3000 gold but leaves the pool unstarted, so a
// test can still replace the save, the roster or a character file before it calls start.
class CharacterInfoTest : public TableTest {
protected:
    void SetUp() override
    {
        writeCharacters(3);
        writePlayer(3000, 10);
    }
    InternalDataPool& start() { return startPool({eInternalData_GameInfomation, eInternalData_CharacterInfo}); }
};

TEST_F(CharacterInfoTest, FirstStartGivesEveryCharacterARecordAtLevelOne)
{
    start();
    ASSERT_EQ(characters().getAvatars().size(), 3u);
    EXPECT_EQ(saved("AlphaWarrior", "buy"), "true");
    EXPECT_EQ(saved("BetaArcher", "buy"), "false");
    EXPECT_EQ(saved("GammaMagician", "level"), "1");
    EXPECT_TRUE(characters().getCharacter("AlphaWarrior")->bought);
    EXPECT_FALSE(characters().getCharacter(1)->bought);
    // The greatest level is a value of its own, not the maximum of the records: it is 0 here
    // although the characters are at level 1.
    EXPECT_EQ(characters().getGreatestLevel(), 0);
    EXPECT_NE(pool->findSaveRecord("gameinfomation"), nullptr);

    // Reads the records back after a restart, which shows that ownership and level came through
    // the save and not just from memory.
    restartPool();
    EXPECT_TRUE(characters().getCharacter("AlphaWarrior")->bought);
    EXPECT_EQ(characters().getCharacter("BetaArcher")->level, 1);
}

// A damaged or tampered level never breaks the stat scaling or the level-up price.
TEST_F(CharacterInfoTest, SavedLevelsAreKeptInTheirRange)
{
    struct Case {
        const char* text;
        int level;
    };
    AvataDataInfo probe;
    probe.hp = 400;
    // The cap follows from a character's stats and the price formula, so it is asked for here
    // instead of being written down as a number.
    const int cap = probe.getMaxLevel();
    // Levels below 1 and text that is no number become 1, and levels above the cap become the cap.
    // 99999999999 does not fit a 32-bit int, so it must end at the cap as well and not wrap round
    // to some other level.
    for (const Case& c : {Case{"7", 7}, Case{"0", 1}, Case{"-3", 1}, Case{"abc", 1}, Case{"100000", cap},
                          Case{"99999999999", cap}}) {
        writeSave(std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BetaArcher buy=\"true\" level=\"") +
                  c.text + "\"/>\n");
        start();
        EXPECT_EQ(characters().getCharacter("BetaArcher")->level, c.level) << c.text;
        EXPECT_TRUE(characters().getCharacter("BetaArcher")->bought);
    }
}

TEST_F(CharacterInfoTest, GreatestLevelIsTheFirstOfEqualLevels)
{
    writeSave("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<AlphaWarrior level=\"2\"/><BetaArcher level=\"4\"/>"
              "<GammaMagician level=\"4\"/><gameinfomation greatelevel=\"4\"/>\n");
    start();
    // BetaArcher and GammaMagician are both at level 4, and the earlier one in the table is
    // returned.
    EXPECT_EQ(characters().getGreateLevel()->name, "BetaArcher");
    EXPECT_EQ(characters().getGreatestLevel(), 4);
}

// An unknown character levels nothing up and pays nothing; the price is the table's,
// computed without overflow, and a character at the level cap is not levelled further.
TEST_F(CharacterInfoTest, LevelUpIsChargedFromTheLevelTheTableKnows)
{
    struct Case {
        const char* name;
        int index;
        const char* savedLevel;
        int gold;
        bool success;
        int levelAfter;
        int goldAfter;
    };
    // Prices: level 1 500, level 4 2900.
    for (const Case& c : {Case{"level 1", 1, "1", 3000, true, 2, 2500}, Case{"level 4", 1, "4", 2900, true, 5, 0},
                          Case{"too poor", 1, "4", 2899, false, 4, 2899}, Case{"unknown index", 99, "1", 3000, false, 1, 3000},
                          Case{"at the level cap", 1, "4000", 2147483647, false, -1, 2147483647}}) {
        writeSave(std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BetaArcher buy=\"false\" level=\"") +
                  c.savedLevel + "\"/>\n<gameinfomation gold=\"" + std::to_string(c.gold) + "\" cube=\"10\"/>\n");
        start();
        // Read after the start, so it is the level as the table corrected it, not the text in the
        // save.
        const int levelBefore = characters().getCharacter("BetaArcher")->level;
        SI_LevelUpInfo message(0);
        message.characterIndex = c.index;
        // The name stays valid even in the case with index 99, which must still fail: the index
        // chooses the character and the name does not stand in for it.
        message.characterName = "BetaArcher";
        message.price = 1;  // what a screen believes is ignored
        deliver(message);
        EXPECT_EQ(message.success, c.success) << c.name;
        // Checked for refused requests too, where the message has to report the unchanged balance.
        EXPECT_EQ(message.goldAfter, c.goldAfter) << c.name;
        EXPECT_EQ(player().getGold(), c.goldAfter) << c.name;
        const int levelAfter = c.levelAfter == -1 ? levelBefore : c.levelAfter;
        EXPECT_EQ(characters().getCharacter("BetaArcher")->level, levelAfter) << c.name;
        EXPECT_EQ(saved("BetaArcher", "level"), std::to_string(levelAfter)) << c.name;
        // The other characters are at level 1 here, so a successful level-up of BetaArcher also
        // sets the greatest level, in memory and in the save.
        if (c.success) {
            EXPECT_EQ(characters().getGreatestLevel(), levelAfter) << c.name;
            EXPECT_EQ(saved("gameinfomation", "greatelevel"), std::to_string(levelAfter)) << c.name;
        }
    }
}

TEST_F(CharacterInfoTest, LevelUpTellsTheQuestsAndAsksForThePayOut)
{
    // A table in place of the quests that keeps what it is sent.
    struct QuestProbe : GameDataObserve {
        QuestProbe() : GameDataObserve(eInternalData_QuestInfo) {}
        void loadGameData(InternalDataPool*) override {}
        void saveGameData(InternalDataPool*) override {}
        void processObserve(SubjectInfo* info) override
        {
            if (auto* event = messageAs<SI_QuestSourceInfo>(info)) {
                events.push_back({event->levelUp, event->characterLevel, event->characterIndex});
            } else if (auto* message = messageAs<SI_Message>(info)) {
                codes.push_back(message->code);
            }
        }
        std::vector<std::vector<int>> events;
        std::vector<int> codes;
    };
    auto* probe = new QuestProbe;
    auto game = makeTable;
    makeTable = [&](int id) { return id == eInternalData_QuestInfo ? probe : game(id); };
    writeSave(kDeclaration + "<AlphaWarrior level=\"3\"/><gameinfomation gold=\"5000\"/>\n");
    RecordingGameCenter gameCenter;
    startPool({eInternalData_GameInfomation, eInternalData_CharacterInfo, eInternalData_QuestInfo});
    SI_LevelUpInfo message(0);
    message.characterIndex = 2;
    deliver(message);
    ASSERT_TRUE(message.success);
    EXPECT_TRUE(gameCenter.reports.empty()) << "level 2 is not the greatest level";
    for (int again = 0; again < 2; ++again) {
        message.handled = false;
        deliver(message);
    }
    EXPECT_EQ(gameCenter.reports, (std::vector<std::string>{"level=3", "level=4"}))
        << "reported from the level that is the greatest";
    pool->update(0.0f);
    EXPECT_EQ(probe->events, (std::vector<std::vector<int>>{{1, 2, 2}, {1, 3, 2}, {1, 4, 2}}));
    EXPECT_EQ(probe->codes, (std::vector<int>{0x40013, 0x40013, 0x40013}));
}

TEST_F(CharacterInfoTest, BuyingChargesTheCharactersOwnPriceOnce)
{
    struct Case {
        const char* name;
        int gold;
        bool success;
        int goldAfter;
    };
    // BetaArcher costs 2000; AlphaWarrior is owned from the start.
    for (const Case& c : {Case{"BetaArcher", 3000, true, 1000}, Case{"BetaArcher", 1999, false, 1999},
                          Case{"AlphaWarrior", 3000, false, 3000}, Case{"NobodyWarrior", 3000, false, 3000}}) {
        writeSave("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<gameinfomation gold=\"" + std::to_string(c.gold) +
                  "\" cube=\"10\"/>\n");
        start();
        SI_CharacterBuyInfo message(0);
        message.name = c.name;
        message.goldAfter = 5000000;  // an absolute balance from a screen is never taken
        deliver(message);
        EXPECT_EQ(message.success, c.success) << c.name << " " << c.gold;
        EXPECT_EQ(player().getGold(), c.goldAfter) << c.name << " " << c.gold;
        // Holds for refused purchases too: the 5000000 put into the message has to be replaced by
        // the real balance.
        EXPECT_EQ(message.goldAfter, c.goldAfter) << c.name << " " << c.gold;
        if (c.success) {
            EXPECT_EQ(saved(c.name, "buy"), "true");
            message.handled = false;
            deliver(message);
            EXPECT_FALSE(message.success) << "a second purchase of the same character";
            EXPECT_EQ(player().getGold(), c.goldAfter);
        }
    }
}

// A roster entry is a file name in the language folder, never a path.
TEST_F(CharacterInfoTest, RosterEntriesThatAreNotPlainNamesAreSkipped)
{
    // A complete character file for the "../x" entry to find. Without it OutsideWarrior would be
    // missing simply because there was nothing to load.
    writeData("x.sm", characterFile(7, "OutsideWarrior", true, 0), "");
    // Three plain names among three entries that are refused; a bad entry is passed over and the
    // ones after it still load.
    writeRoster({"c0", "../x", "c1", "sub/c2", "", "c2"});
    start();
    ASSERT_EQ(characters().getAvatars().size(), 3u);
    EXPECT_EQ(characters().getCharacter("OutsideWarrior"), nullptr);
    EXPECT_NE(characters().getCharacter("GammaMagician"), nullptr);
}

// A name becomes the element name of a save record, so a name that is not one is refused.
TEST_F(CharacterInfoTest, CharacterNamesThatCannotNameARecordAreRefused)
{
    struct Case {
        const char* name;
        bool valid;
    };
    // A name starts with a letter or an underscore, and digits, hyphens and dots may follow.
    // "gameinfomation" is already the name of the player's own save record, so a character of that
    // name would collide with it. The Korean word is refused although XML itself would allow its
    // letters.
    for (const Case& c : {Case{"IronWarrior", true}, Case{"_Mage-2.b", true}, Case{"Bad Warrior", false},
                          Case{"2Warrior", false}, Case{"", false}, Case{"xmlWarrior", false}, Case{"War<rior", false},
                          Case{"gameinfomation", false}, Case{"QuestInfo", false}, Case{"MSG_3", false},
                          Case{"ISO", false}, Case{"전사", false}}) {
        EXPECT_EQ(CharacterInfo::isValidCharacterName(c.name), c.valid) << c.name;
    }
    writeData("c1.sm", characterFile(1, "Bad Archer", false, 100));
    writeData("c2.sm", characterFile(2, "AlphaWarrior", false, 100));  // a second character of the same name
    start();
    // c1 is dropped for the space in its name and c2 for repeating AlphaWarrior, which leaves one
    // character.
    EXPECT_EQ(characters().getAvatars().size(), 1u);
    restartPool();
    // A space inside an element name would make the save text malformed, and with it the records
    // of the other characters would be lost.
    EXPECT_EQ(pool->getSaveLoadOutcome(), SaveFile::LoadOutcome::Loaded) << "the save file still parses";
    EXPECT_EQ(characters().getAvatars().size(), 1u);
}

TEST_F(CharacterInfoTest, BattleQuestionsGetTheSelectedCharacterAndTheOpponent)
{
    start();
    SI_CharacterSelect select(0);
    select.name = "GammaMagician";
    deliver(select);
    ASSERT_EQ(characters().getSelected()->name, "GammaMagician");
    EXPECT_FLOAT_EQ(characters().getCurrentHp(), 420.0f);

    SI_StageUIInfo stage(0);
    stage.opponentName = "BetaArcher";
    deliver(stage);
    EXPECT_EQ(stage.myCharacter, characters().getSelected());
    EXPECT_EQ(stage.opponent, characters().getCharacter("BetaArcher"));
    // The message still carries the name BetaArcher, so index and name disagree on purpose.
    stage.opponentIndex = 0;
    deliver(stage);
    EXPECT_EQ(stage.opponent, characters().getCharacter("AlphaWarrior")) << "an index wins over a name";

    // Survival carries the hit points from fight to fight; other modes start full.
    SI_BattleResultInfo result(0);
    // With write set, the message stores its value in the table; the fetch message further down
    // leaves it unset and gets the stored value back.
    result.write = true;
    result.value = 123.0f;
    deliver(result);
    struct Case {
        int mode;
        float myHp;
    };
    // Mode 2 starts with the stored 123 hit points, while 4 and 1 start with the 420 of
    // GammaMagician. The opponent has its full 410 in each of them.
    for (const Case& c : {Case{2, 123.0f}, Case{4, 420.0f}, Case{1, 420.0f}}) {
        SI_BattleInfo battle(0);
        battle.mode = c.mode;
        battle.opponentIndex = 1;
        deliver(battle);
        EXPECT_FLOAT_EQ(battle.myHp, c.myHp) << c.mode;
        EXPECT_FLOAT_EQ(battle.otherHp, 410.0f) << c.mode;
    }
    SI_BattleResultInfo fetch(0);
    deliver(fetch);
    // The battles in the other modes have not overwritten the stored hit points.
    EXPECT_FLOAT_EQ(fetch.value, 123.0f);

    // An unknown name leaves the selection as it was.
    select.name = "NobodyWarrior";
    deliver(select);
    EXPECT_EQ(characters().getSelected()->name, "GammaMagician");
}

TEST_F(CharacterInfoTest, GaugesGetTheBlocksTheSelectedCharacterNeeds)
{
    // Asked before a selection, the table must answer 0 instead of reaching for a character that
    // is not there.
    start();
    SI_SlotGuageInfo before(0);
    before.blockKind = 1;
    deliver(before);
    EXPECT_EQ(before.maximum, 0) << "no character selected yet";
    SI_CharacterSelect select(0);
    select.name = "AlphaWarrior";
    deliver(select);
    // Pairs of block kind and expected maximum. Kinds 1 to 4 each have a need of their own; kind 5
    // matches none of them and gives 0.
    for (const auto& [kind, blocks] : std::vector<std::pair<int, int>>{{1, 5}, {2, 7}, {3, 6}, {4, 11}, {5, 0}}) {
        SI_SlotGuageInfo gauge(0);
        gauge.blockKind = kind;
        deliver(gauge);
        EXPECT_EQ(gauge.maximum, blocks) << kind;
    }
}

TEST_F(CharacterInfoTest, ScreensGetTheCharactersAndTheRevivalPrice)
{
    // The item table is started as well, since the campaign screen's answer is expected to carry
    // free items.
    startPool({eInternalData_GameInfomation, eInternalData_CharacterInfo, eInternalData_ItemInfo});
    SI_CharacterUIInfo select(0);
    deliver(select);
    // Compares addresses: the screen gets the table's own list and not a copy, so the pointer is
    // good only as long as the table is.
    EXPECT_EQ(select.characters, &characters().getAvatars());
    EXPECT_EQ(select.gold, 3000);
    SI_CharacterSelect pick(0);
    pick.name = "BetaArcher";
    deliver(pick);
    SI_CampaignCharSelectUIInfo campaign(0);
    deliver(campaign);
    ASSERT_EQ(campaign.characters.size(), 3u);
    EXPECT_EQ(campaign.characters[2]->name, "GammaMagician");
    // Positions count from 0, so BetaArcher, the second of three, is at 1.
    EXPECT_EQ(campaign.selectedPosition, 1);
    EXPECT_NE(campaign.freeItems, nullptr);
    SI_ReviverInfo revival(0);
    deliver(revival);
    EXPECT_EQ(revival.price, 5);
    EXPECT_FLOAT_EQ(revival.share, 0.6f);
    SI_CampaignDataInfo data(0);
    deliver(data);
    EXPECT_EQ(data.myIndex, 1);
    EXPECT_EQ(data.myLevel, 1);
}

} // namespace
} // namespace qv::test
