#include "Data/Records/AvataDataInfo.h"
#include "Data/Records/AvataDataInfoCopy.h"
#include "Data/Xml/XMLParser.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

namespace qv {
namespace {

// A gtest ASSERT needs a function returning void, so a parse failure is recorded with EXPECT and
// the document is still returned. Callers dereference the temporary inside one expression, so the
// document is gone once loadDocument has returned and the record may not point into it.
std::unique_ptr<XMLParser> parseText(const std::string& text)
{
    auto document = std::make_unique<XMLParser>();
    EXPECT_EQ(document->loadText(text.data(), text.size()), XMLParser::LoadResult::Loaded) << text;
    return document;
}

AIInfo::Block block(float base, int plusMax, int minusMax)
{
    return AIInfo::Block{base, plusMax, minusMax, 1.0f};
}

TEST(AIInfoTest, CountIsTheTruncatedBaseTimesTheMultiplier)
{
    AIInfo ai;
    // With both spread bounds at 0 the count depends on base and multiplier alone: 3.7 gives 3,
    // and 3.7 x 2 = 7.4 gives 7.
    ai.attack = block(3.7f, 0, 0);
    ai.magic = block(0.7f, 0, 0);
    ai.defence = block(0.1f, 0, 0);
    EXPECT_EQ(ai.getAttackCount(), 3);
    EXPECT_EQ(ai.getAttackCount(2.0f), 7);
    // Multiplied as the floats they are: 0.7 x 10 is 7, and 0.1 x 9 still 0.
    EXPECT_EQ(ai.getMagicCount(10.0f), 7);
    // The product is truncated, not rounded: 0.9 gives 0. Precision matters too, as 0.7f widened
    // to double is slightly under 0.7 and ten times that would truncate to 6.
    EXPECT_EQ(ai.getDefenceCount(9.0f), 0);
    EXPECT_EQ(ai.getDefenceCount(10.0f), 1);
}

TEST(AIInfoTest, SpreadStaysInItsBoundsAndNeverGoesBelowZero)
{
    AIInfo ai;
    // Taking up to 5 from a base of 1 would go negative, so the lower check holds only if the
    // count is cut off at 0.
    ai.skill = block(1.0f, 0, 5);
    // The checks below allow 1 to 3 for a base of 1, so a plusMax of 3 may add at most 2.
    ai.attack = block(1.0f, 3, 0);
    ai.magic = block(1e30f, 0, 0);
    // A fixed seed makes draws from the rand48 generator the same on each run.
    srand48(7);
    bool sawZero = false;
    for (int draw = 0; draw < 200; ++draw) {
        const int skill = ai.getSkillCount();
        EXPECT_GE(skill, 0);
        EXPECT_LE(skill, 1);
        sawZero = sawZero || skill == 0;
        const int attack = ai.getAttackCount(1.0f);
        EXPECT_GE(attack, 1);
        EXPECT_LE(attack, 3);
    }
    // Without this, a count that ignored minusMax and stayed at 1 would pass the bounds above.
    EXPECT_TRUE(sawZero);
    // The product, 1e39, is beyond the range of float, and converting such a value to int is
    // undefined; the count has to stop at INT_MAX instead.
    EXPECT_EQ(ai.getMagicCount(1e9f), INT_MAX);
}

TEST(AvataDataInfoCopyTest, LevelUpScalesFromTheValuesBeforeTheCall)
{
    AvataDataInfo base;
    base.hp = 100;
    base.defence = 15;
    base.demage = DemageInfo{46, 24, 90};
    AvataDataInfoCopy copy(base);
    // Level 3 adds three tenths of each stat, and the sum is truncated: 46 + 13.8 gives 59 and 24
    // + 7.2 gives 31.
    copy.levelUp(3);
    EXPECT_EQ(copy.hp, 130);
    EXPECT_EQ(copy.defence, 19);  // 15 + 4.5, truncated
    EXPECT_EQ(copy.demage.physical, 59);
    EXPECT_EQ(copy.demage.magic, 31);
    EXPECT_EQ(copy.demage.skill, 117);
    EXPECT_EQ(copy.level, 3);
    EXPECT_EQ(base.hp, 100) << "the table's record is untouched";
    EXPECT_FLOAT_EQ(AvataDataInfoCopy::levelUpData(3, 100.0f), 30.0f);
}

TEST(AvataDataInfoTest, LevelUpPriceAndLevelCapFitAnInt)
{
    EXPECT_EQ(AvataDataInfo::getLevelUpPrice(1), 500);
    EXPECT_EQ(AvataDataInfo::getLevelUpPrice(4), 2900);
    AvataDataInfo character;
    character.hp = 520;
    const int cap = character.getMaxLevel();
    EXPECT_LE(AvataDataInfo::getLevelUpPrice(cap), INT_MAX);
    // The cap is the last level whose price fits an int. This check can hold only because the
    // price is returned in a type wider than int.
    EXPECT_GT(AvataDataInfo::getLevelUpPrice(cap + 1), INT_MAX);
    // A tenth is added per level, so level 10 doubles this hp to INT_MAX - 1, which still fits,
    // and level 11 would pass INT_MAX.
    character.hp = INT_MAX / 2;
    EXPECT_LT(character.getMaxLevel(), 11) << "a huge stat lowers the cap so scaling stays in range";
    AvataDataInfoCopy copy(character);
    copy.levelUp(character.getMaxLevel());
    EXPECT_GT(copy.hp, 0);
}

constexpr const char* kCharacterFile = R"(<?xml version="1.0" encoding="utf-8"?>
<info index="3" name="TestPikeman" displayname="Test Pikeman" skillname="Thrust" questname="as Test Pikeman" buymoney="2000" buy="true" hp="450" defence="12"/>
<demage physical="46" magic="22" skill="40"/>
<needsslot physical="5" magic="0" skill="11" defence="-2"/>
<ani>
    <idle><file time="1.0">p_idle_1.png</file></idle>
    <attack><file time="0.1">p_attack_1.png</file><file time="0.2">p_attack_2.png</file></attack>
</ani>
<ai>
    <base><attack base="1.5" plusmax="2" minusmax="1" time="6.0"/></base>
    <stage><skill base="0.1" plusmax="0" minusmax="0" time="10.0"/></stage>
</ai>
<fx>
    <physicblow><file time="0.1">a.png</file><notaframe>x.png</notaframe><file2 time="0.2">b.png</file2>
        <successfx><file time="0.1">c.png</file></successfx>
        <defencefx><file time="0.1">d.png</file></defencefx>
    </physicblow>
    <magic><file time="0.1">e.png</file></magic>
    <guard><file time="0.1">f.png</file></guard>
    <skill attribute="magic" attackdcount="3" turn="2" passtype="defence" dumpdemage="2.0" defenceup="0.5" heal="nan"><file time="0.1">g.png</file></skill>
    <skill2><file time="0.1">h.png</file></skill2>
</fx>)";

TEST(AvataDataInfoTest, ReadsEveryPartOfACharacterFile)
{
    AvataDataInfo character;
    ASSERT_TRUE(character.loadDocument(*parseText(kCharacterFile)));
    EXPECT_EQ(character.index, 3);
    EXPECT_EQ(character.name, "TestPikeman");
    EXPECT_EQ(character.displayName, "Test Pikeman");
    EXPECT_EQ(character.questName, "as Test Pikeman");
    EXPECT_EQ(character.buyMoney, 2000);
    EXPECT_TRUE(character.bought);
    EXPECT_EQ(character.hp, 450);
    EXPECT_EQ(character.demage.skill, 40);
    EXPECT_EQ(character.needsSlot.physical, 5);
    EXPECT_EQ(character.needsSlot.magic, 1) << "a gauge never needs fewer than one block";
    EXPECT_EQ(character.needsSlot.defence, 1);
    ASSERT_EQ(character.animations.size(), 2u);
    const AnimationInfo* attack = character.animations.getData("attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->frames.size(), 2u);
    EXPECT_EQ(attack->frames.getData(1)->file, "p_attack_2.png");
    EXPECT_FLOAT_EQ(attack->frames.getData(1)->time, 0.2f);
    EXPECT_FLOAT_EQ(character.aiBase.attack.base, 1.5f);
    EXPECT_EQ(character.aiBase.attack.minusMax, 1);
    EXPECT_FLOAT_EQ(character.aiStage.skill.base, 0.1f);
    EXPECT_FLOAT_EQ(character.aiLevel.attack.base, 0.0f);
}

TEST(AvataDataInfoTest, EffectTypesComeFromTheNameAndForSkillsFromTheirAttribute)
{
    AvataDataInfo character;
    ASSERT_TRUE(character.loadDocument(*parseText(kCharacterFile)));
    struct Case {
        const char* effect;
        int type;
        int attackCount;
        std::size_t frames;
    };
    // physicblow has two frames because file and file2 count, notaframe does not, and the nested
    // successfx and defencefx keep lists of their own. skill is type 2 through its magic
    // attribute; skill2 has no attribute and stays at type 0 with an attack count of 0, whereas
    // magic without a count gets 1.
    for (const Case& c : {Case{"physicblow", 1, 1, 2}, Case{"magic", 2, 1, 1}, Case{"guard", 3, 1, 1},
                          Case{"skill", 2, 3, 1}, Case{"skill2", 0, 0, 1}}) {
        const FXAnimationInfo* effect = character.effects.getData(c.effect);
        ASSERT_NE(effect, nullptr) << c.effect;
        EXPECT_EQ(effect->getType(), c.type) << c.effect;
        EXPECT_EQ(effect->attackCount, c.attackCount) << c.effect;
        EXPECT_EQ(effect->frames.size(), c.frames) << c.effect;
    }
    const FXAnimationInfo* blow = character.effects.getData("physicblow");
    EXPECT_EQ(blow->successFrames.size(), 1u);
    EXPECT_EQ(blow->defenceFrames.getData(0)->file, "d.png");
    const FXAnimationInfo* skill = character.effects.getData("skill");
    EXPECT_EQ(skill->turn, 2);
    EXPECT_EQ(skill->passType, FXAnimationInfo::TYPE_DEFENCE);
    EXPECT_FLOAT_EQ(skill->dumpDemage, 2.0f);
    EXPECT_FLOAT_EQ(skill->defenceUp, 0.5f);
    EXPECT_FLOAT_EQ(skill->heal, 0.0f) << "a real that is not finite counts as missing";
}

TEST(AvataDataInfoTest, ActionTypeWordsAreTestedInOrder)
{
    struct Case {
        const char* word;
        int type;
    };
    // The first matching word decides: "magic_attack" is 1 because attack is tested before magic,
    // and "magicguard" is 2 because magic is tested before guard. A word that matches nothing
    // gives 0.
    for (const Case& c : {Case{"attack", 1}, Case{"physic", 1}, Case{"magic_attack", 1}, Case{"magic", 2},
                          Case{"defence", 3}, Case{"guard", 3}, Case{"magicguard", 2}, Case{"skill", 0},
                          Case{"", 0}}) {
        EXPECT_EQ(FXAnimationInfo::getType(c.word), c.type) << c.word;
    }
}

TEST(AvataDataInfoTest, CopiesAreDeep)
{
    auto character = std::make_unique<AvataDataInfo>();
    ASSERT_TRUE(character->loadDocument(*parseText(kCharacterFile)));
    AvataDataInfoCopy copy(*character);
    character.reset();
    ASSERT_NE(copy.effects.getData("physicblow"), nullptr);
    EXPECT_EQ(copy.effects.getData("physicblow")->successFrames.getData(0)->file, "c.png");
    EXPECT_EQ(copy.animations.getData("idle")->frames.getData(0)->file, "p_idle_1.png");
    EXPECT_EQ(copy.name, "TestPikeman");
    EXPECT_EQ(copy.displayName, "Test Pikeman");
}

// Players read the display name; a file without one (or with an empty one) shows the identifier
// rather than nothing.
TEST(AvataDataInfoTest, TheDisplayNameFallsBackToTheIdentifier)
{
    for (const char* info : {R"(<info index="0" name="TestWarrior"/>)", R"(<info index="0" name="TestWarrior" displayname=""/>)"}) {
        AvataDataInfo character;
        ASSERT_TRUE(character.loadDocument(*parseText(info)));
        EXPECT_EQ(character.name, "TestWarrior") << info;
        EXPECT_EQ(character.displayName, "TestWarrior") << info;
    }
}

TEST(AvataDataInfoTest, AFileWithoutInfoIsUnusable)
{
    AvataDataInfo character;
    // This text parses, so the refusal comes from the absent info element and not from the parser.
    EXPECT_FALSE(character.loadDocument(*parseText("<demage physical=\"1\"/>")));
    EXPECT_FALSE(character.loadFile("/nonexistent/character.sm"));
}

} // namespace
} // namespace qv
