/*
 * Checks how quests are assembled and how they progress. Objectives are parsed from XML lists into
 * the fixture, then joined with a scope (`QuestLevel1`) and a character rule (`QuestLevel2`) into
 * a quest source. Events go in through `processInfo`, which moves `remaining` and `done`, while
 * `reloadQuestInfo`, `saveQuest` and `loadQuest` cover the step between battles and the stored
 * counter. Quests work on the fixture's parts through pointers, so a test must read its objectives
 * before it builds a quest, and a part changed later shows up in quests already built.
 */
#include "Data/Messages/SI_QuestSourceInfo.h"
#include "Data/Quests/AttackCountQuestSource.h"
#include "Data/Quests/AttackTypeQuestSource.h"
#include "Data/Quests/LevelUpQuestSource.h"
#include "Data/Quests/NoneDemageQuestSource.h"
#include "Data/Quests/QuestLevel1.h"
#include "Data/Quests/QuestLevel2.h"
#include "Data/Quests/QuestLevel3.h"
#include "Data/Quests/RoundCountQuestSource.h"
#include "Data/Quests/TypeSuccessQuestSource.h"
#include "Data/Xml/XMLParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qv {
namespace {

// The parts of a quest, read from one questinfo.sm objective list.
class QuestSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The multipliers here differ from each other and from those in `kHits`, so a factor left
        // out of the reward product changes the result. `anyone` leaves `who` at its default,
        // which lets hits of every character count. `named` sets it, but which character is meant
        // comes from the quest's constructor argument.
        oneBattle.wording = "in a battle,";
        oneBattle.value = 2;
        fromNow.wording = "from now on,";
        fromNow.accumulate = true;
        anyone.value = 1;
        named.who = true;
        named.value = 3;
    }

    // The objectives of a level3 element.
    void read(const std::string& level3)
    {
        XMLParser document;
        // A failed ASSERT in a helper leaves only the helper, not the test that called it. The
        // test would then go on with the objectives it had before.
        ASSERT_EQ(document.loadText(level3.data(), level3.size()), XMLParser::LoadResult::Loaded);
        // Only the first top-level element is read, so each call takes one level3 list. Results
        // are appended to `objectives`, and `nextIndex` carries the numbering on to the next call.
        QuestLevel3::readObjectives(*document.getData(0), nextIndex, objectives);
    }
    QuestLevel3* objective(int index) { return objectives.getData(index); }

    // A hit of `character` at `level`, as the match control reports it.
    static std::unique_ptr<SI_QuestSourceInfo> hit(int character, int level = 1)
    {
        auto info = std::make_unique<SI_QuestSourceInfo>(0);
        info->characterIndex = character;
        info->characterLevel = level;
        info->hitKind = 1;
        return info;
    }

    QuestLevel1 oneBattle;
    QuestLevel1 fromNow;
    QuestLevel2 anyone;
    QuestLevel2 named;
    VectorWrap<QuestLevel3> objectives;
    int nextIndex = 0;  // objectives are numbered across the lists, as in the quest file
};

// Two objectives under one label. The first has a target of 10 and level -1, meaning no level
// condition. The second has a target of 3, needs level 5 and accumulates by itself. The label's
// value of 50 is the fourth factor of the reward.
constexpr const char* kHits = R"(<level3 observetype="attackcount"><sublevel><info str="[Hits]" value="50"/></sublevel>
    <quest str="land 10 hits" level="-1" value="2" attackcount="10"/>
    <quest str="land 3 hits" level="5" value="4" accumulate="true" attackcount="3"/></level3>)";

TEST_F(QuestSourceTest, ObjectivesTakeTheirLabelAndTarget)
{
    read(kHits);
    // Two labels and two quest elements give four objectives, at positions 2 to 5: 5 times [A], 5
    // times [G], 9 times [A], 9 times [G]. The second quest element has no level attribute, which
    // must read as `NO_LEVEL`.
    read(R"(<level3 observetype="attacktypecount"><sublevel><info str="[A]" value="60" typesucess="physic"/>
        <info str="[G]" value="80" typesucess="defence"/></sublevel>
        <quest str="5 times" level="-1" value="2" successcount="5"/><quest str="9 times" value="3" successcount="9"/></level3>)");
    // An observetype that is not known adds no objective and uses up no index, so the total stays
    // at 2 + 4 = 6.
    read(R"(<level3 observetype="unknown"><quest str="x"/></level3>)");
    ASSERT_EQ(objectives.size(), 6u);
    EXPECT_EQ(objective(0)->infoWording, "[Hits]");
    EXPECT_EQ(objective(1)->level, 5);
    EXPECT_TRUE(objective(1)->accumulate);
    EXPECT_EQ(objective(1)->getTarget(), 3);
    // One objective per label, for each objective element in turn.
    EXPECT_EQ(objective(3)->infoWording, "[G]");
    EXPECT_EQ(static_cast<TypeSuccessQuest*>(objective(3))->actionType, TypeSuccessQuest::DEFENCE);
    EXPECT_EQ(objective(4)->getTarget(), 9);
    EXPECT_EQ(objective(5)->index, 5);
    EXPECT_EQ(objective(5)->level, QuestLevel3::NO_LEVEL);
}

TEST_F(QuestSourceTest, ANamedCharacterQuestCountsOnlyThatCharacter)
{
    read(kHits);
    AttackCountQuestSource named3(&oneBattle, &named, objective(0), 3, " as Delta", 0);
    AttackCountQuestSource anyone3(&oneBattle, &anyone, objective(0), -1, "", 0);
    // Both quests see the same four hits. Two are by character 3, so the named quest goes from 10
    // to 8, while the open one counts all four and ends at 6.
    for (int character : {1, 3, 3, 0}) {
        const auto info = hit(character);
        named3.processInfo(info.get());
        anyone3.processInfo(info.get());
    }
    EXPECT_EQ(named3.remaining, 8);
    EXPECT_EQ(anyone3.remaining, 6);
}

TEST_F(QuestSourceTest, ProgressCarriesOverBattlesOnlyWhenTheScopeSaysSo)
{
    read(kHits);
    AttackCountQuestSource single(&oneBattle, &anyone, objective(0), -1, "", 0);
    // `objective(0)` does not accumulate by itself, so the scope alone decides here. After four
    // hits the reload puts the one-battle quest back to its full 10, while the carried one stays
    // at 6.
    AttackCountQuestSource carried(&fromNow, &anyone, objective(0), -1, "", 0);
    const auto info = hit(0);
    for (int n = 0; n < 4; ++n) {
        single.processInfo(info.get());
        carried.processInfo(info.get());
    }
    single.reloadQuestInfo();
    carried.reloadQuestInfo();
    EXPECT_EQ(single.remaining, 10);
    EXPECT_EQ(carried.remaining, 6);
}

TEST_F(QuestSourceTest, AQuestAboveTheCharactersLevelDoesNotCount)
{
    read(kHits);
    AttackCountQuestSource quest(&fromNow, &anyone, objective(1), -1, "", 0);
    // The required level is inclusive: 5, 9 and 6 count while 4 and 1 do not, which is exactly the
    // target of 3.
    for (int level : {4, 5, 9, 1, 6}) {
        quest.processInfo(hit(0, level).get());
    }
    EXPECT_TRUE(quest.done);
    EXPECT_EQ(quest.remaining, 0);
    quest.processInfo(hit(0, 9).get());
    EXPECT_EQ(quest.remaining, 0) << "a done quest counts no more";
}

TEST_F(QuestSourceTest, EachKindIsDoneByItsOwnEvent)
{
    read(R"(<level3 observetype="attacktype"><sublevel><info str="[F]" value="100"/></sublevel>
        <quest str="skill" value="2" attacktype="skill"/></level3>)");
    read(R"(<level3 observetype="roundcount"><sublevel><info str="[S]" value="100"/></sublevel>
        <quest str="3 rounds" value="2" accumulate="false" round="3"/></level3>)");
    read(R"(<level3 observetype="nonedemage"><sublevel><info str="[V]" value="100"/></sublevel>
        <quest str="win" value="1" accumulate="false"/></level3>)");
    read(R"(<level3 observetype="attacktypecount"><sublevel><info str="[G]" value="80" typesucess="defence"/></sublevel>
        <quest str="twice" value="2" successcount="2"/></level3>)");
    read(R"(<level3 observetype="levelup"><sublevel><info str="[T]" value="100"/></sublevel>
        <quest str="once" value="2" successcount="1"/></level3>)");
    AttackTypeQuestSource finisher(&oneBattle, &anyone, objective(0), -1, "", 0);
    RoundCountQuestSource swift(&oneBattle, &anyone, objective(1), -1, "", 0);
    NoneDemageQuestSource clean(&oneBattle, &anyone, objective(2), -1, "", 0);
    TypeSuccessQuestSource guards(&oneBattle, &anyone, objective(3), -1, "", 0);
    LevelUpQuestSource training(&oneBattle, &anyone, objective(4), -1, "", 0);
    // Every quest receives every event, so each kind has to pick out what concerns it and ignore
    // the rest.
    auto send = [&](const std::unique_ptr<SI_QuestSourceInfo>& info) {
        for (QuestSource* quest : std::initializer_list<QuestSource*>{&finisher, &swift, &clean, &guards, &training}) {
            quest->processInfo(info.get());
        }
    };
    // A skill objective needs the battle's skill action (4); a guard objective the defence action (3).
    auto win = hit(0);
    // One won battle that satisfies none of the win quests: the action is 3 and not 4, round 4 is
    // over the limit of 3, and damage was taken. It still counts once for the guard quest, which
    // goes from 2 to 1.
    win->won = true;
    win->actionType = 3;
    win->round = 4;
    win->damageTaken = -10;
    send(win);
    EXPECT_FALSE(finisher.done);
    EXPECT_FALSE(swift.done) << "four rounds are too many";
    EXPECT_FALSE(clean.done) << "damage was taken";
    EXPECT_EQ(guards.remaining, 1);
    EXPECT_FALSE(training.done);
    // Only this quest is reloaded between the two battles. The guard quest keeps its count of 1
    // and must still be open after the skill win, whose action is not a defence.
    clean.reloadQuestInfo();
    auto skillWin = hit(0);
    skillWin->won = true;
    skillWin->actionType = 4;
    // Winning in exactly the stated number of rounds is still in time.
    skillWin->round = 3;
    send(skillWin);
    EXPECT_TRUE(finisher.done);
    EXPECT_TRUE(swift.done);
    EXPECT_TRUE(clean.done);
    EXPECT_FALSE(guards.done);
    auto levelUp = hit(0, 2);
    // Replaces the hit kind set by the helper, so that the event reports a level gain and not a
    // hit.
    levelUp->hitKind = -1;
    levelUp->levelUp = true;
    send(levelUp);
    EXPECT_TRUE(training.done);
}

TEST_F(QuestSourceTest, TextsFollowTheLanguagesWordOrderWithOneSeparatorBetweenParts)
{
    read(kHits);
    read(R"(<level3 observetype="nonedemage"><sublevel><info str="[V]" value="100"/></sublevel>
        <quest str="claim victory" value="1" accumulate="false"/></level3>)");
    struct Case {
        const char* name;
        QuestLevel3* objective;
        int avatar;
        const char* avatarName;
        int language;
        const char* text;
    };
    // English puts the name after the objective, Korean before it. Japanese also puts it before,
    // but joins the parts without spaces and writes the level in full-width brackets. The counter
    // shows progress made out of the target, so a new quest with 10 remaining reads (0/10). The
    // victory objective has no counter.
    for (const Case& c : {
             Case{"English, no level, anyone", objective(2), -1, "", 0, "[V] in a battle, claim victory"},
             Case{"English, named, no level", objective(0), 3, "as Delta", 0, "[Hits] in a battle, land 10 hits as Delta (0/10)"},
             Case{"English, level and name", objective(1), 3, "as Delta", 0,
                  "[Hits] in a battle, land 3 hits as Delta (Lv.5+) (0/3)"},
             Case{"English, level, anyone", objective(1), -1, "", 0, "[Hits] in a battle, land 3 hits (Lv.5+) (0/3)"},
             Case{"Korean, named", objective(0), 3, "델타로", 7, "[Hits] in a battle, 델타로 land 10 hits (0/10)"},
             Case{"Korean, level, anyone", objective(1), -1, "", 7, "[Hits] in a battle, land 3 hits (Lv.5 이상) (0/3)"},
             Case{"Japanese, level, anyone", objective(1), -1, "", 8, "[Hits]in a battle,land 3 hits（Lv.5以上）(0/3)"},
             Case{"Japanese, named, not counted", objective(2), 3, "デルタで", 8, "[V]in a battle,デルタでclaim victory"},
             Case{"other languages read as English", objective(2), -1, "", 3, "[V] in a battle, claim victory"}}) {
        std::unique_ptr<QuestSource> quest;
        if (c.objective->type == QuestLevel3::TYPE_ATTACK_COUNT) {
            // The rule passed is `anyone` even in the named rows: the name in the text comes from
            // the constructor's name argument, not from the `QuestLevel2` part.
            quest = std::make_unique<AttackCountQuestSource>(&oneBattle, &anyone, c.objective, c.avatar, c.avatarName, c.language);
        } else {
            quest = std::make_unique<NoneDemageQuestSource>(&oneBattle, &anyone, c.objective, c.avatar, c.avatarName, c.language);
        }
        EXPECT_EQ(quest->getQuestString(), c.text) << c.name;
    }
}

TEST_F(QuestSourceTest, RewardIsTheProductOfTheFourMultipliersAndNeverOverflows)
{
    read(kHits);
    AttackCountQuestSource quest(&oneBattle, &named, objective(1), 1, "", 0);
    // Scope 2, character 3, objective 4 and label 50 give 1200.
    EXPECT_EQ(quest.getValue(), 2 * 3 * 4 * 50);
    // The quest already exists, so this also shows that the reward is worked out from the parts at
    // each call. The product is now 100000 * 100000 * 4 * 50, or 2 * 10^12, which must stop at the
    // largest 32-bit int and not wrap.
    named.value = 100000;
    oneBattle.value = 100000;
    EXPECT_EQ(quest.getValue(), 2147483647);
    // A negative factor would make the product negative; the reward then reads as 0.
    named.value = -1;
    EXPECT_EQ(quest.getValue(), 0);
}

TEST_F(QuestSourceTest, SavedCountersAreKeptWithinTheTarget)
{
    read(kHits);
    struct Case {
        const char* text;
        int remaining;
        bool done;
    };
    // The stored number is what remains, not what was achieved. Values below 0 become 0 and values
    // above the target become 10. Text that is no number reads as 0, which makes the quest done.
    for (const Case& c : {Case{"4", 4, false}, Case{"-7", 0, true}, Case{"0", 0, true}, Case{"25", 10, false},
                          Case{"abc", 0, true}}) {
        AttackCountQuestSource quest(&oneBattle, &anyone, objective(0), -1, "", 0);
        XMLColum record(nullptr);
        quest.saveQuest(&record);
        EXPECT_EQ(record.getAttributeValue("attackcount")->getValue(), "10");
        record.setAttributeValue("attackcount", c.text);
        quest.loadQuest(&record);
        EXPECT_EQ(quest.remaining, c.remaining) << c.text;
        EXPECT_EQ(quest.done, c.done) << c.text;
    }
}

TEST_F(QuestSourceTest, SerialsAreNewForEveryQuest)
{
    read(kHits);
    AttackCountQuestSource first(&oneBattle, &anyone, objective(0), -1, "", 0);
    AttackCountQuestSource second(&oneBattle, &anyone, objective(0), -1, "", 0);
    // Serials tell quest instances apart, while `isEquar` compares what the quests are made of:
    // these two have different serials and still count as equal.
    EXPECT_GT(second.serial, first.serial);
    EXPECT_TRUE(first.isEquar(&second));
    AttackCountQuestSource other(&fromNow, &anyone, objective(0), -1, "", 0);
    // Gives this scope an index different from the one `oneBattle` keeps, so the two quests differ
    // in their scope.
    fromNow.index = 1;
    EXPECT_FALSE(first.isEquar(&other));
    EXPECT_FALSE(first.isEquar(nullptr));
}

} // namespace
} // namespace qv
