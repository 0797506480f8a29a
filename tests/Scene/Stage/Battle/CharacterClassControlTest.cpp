/*
 * Checks what sets each character class apart when its control plays a skill or a defence against
 * an opponent. A test makes the fighters, may change their data, and then adds the controls; it
 * plays a pair of blocks, lets the behaviors arrive, and sends next-turn or reset codes. The
 * results are read from the shared record of damages, flights and codes, and from the skill
 * counters and effect nodes of the controls. The last tests cover how a name selects a class and
 * how the maker builds the matching control.
 */
#include "CharacterTestSupport.h"

#include "Data/Records/FXAnimationInfo.h"
#include "Scene/Stage/Battle/Behavior.h"
#include "Scene/Stage/Battle/CP_CharacterArcherControl.h"
#include "Scene/Stage/Battle/CP_CharacterGradiaterControl.h"
#include "Scene/Stage/Battle/CP_CharacterMagicianControl.h"
#include "Scene/Stage/Battle/CP_CharacterPikemanControl.h"
#include "Scene/Stage/Battle/CP_CharacterPriestControl.h"
#include "Scene/Stage/Battle/CP_CharacterRangerControl.h"
#include "Scene/Stage/Battle/CP_CharacterSorcererControl.h"
#include "Scene/Stage/Battle/CP_CharacterWarlockControl.h"
#include "Scene/Stage/Battle/CP_CharacterWarriorControl.h"
#include "Scene/Stage/Battle/CP_CharacterWizardControl.h"
#include "Scene/Stage/Battle/CharacterControlMaker.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Engine/Nodes/Sprite.h"

namespace qv::test {

namespace {

using C = CP_CharacterControl;
using M = CP_CharacterMagicianControl;

// The tests attach CP_CharacterWarriorControl by hand to the fighter of this name, so the two have
// to be changed together.
constexpr const char* kOpponent = "IronWarrior";

// A failed ASSERT leaves just the function it stands in, so a test has to check HasFatalFailure()
// after a helper that may fail before it touches the fighters or controls.
class CharacterClassTest : public CharacterTest {
protected:
    // `name`'s class control on the left against a Warrior on the right.
    template <typename Class>
    void startLeft(const std::string& name)
    {
        makeFighters(name, kOpponent);
        if (!HasFatalFailure()) {
            addControls<Class, CP_CharacterWarriorControl>();
        }
    }
    // Dereferences the entry without a check, so it is meant for characters whose effects include
    // a skill.
    const FXAnimationInfo& skillOf(const AvataDataInfoCopy& data) const { return *data.effects.getData("skill"); }

    // A Pikeman's landing skill against an opponent of `opponentDefence`: the skill damage at
    // once, then `bleed` (negative: skill damage less the defence) at each of its turns.
    void bleedAgainst(int opponentDefence, float bleed)
    {
        makeFighters("CrimsonPikeman", kOpponent);
        ASSERT_FALSE(HasFatalFailure());
        // Changed after the fighters are made and before the controls are added, so that the
        // controls start out with this defence.
        rightData->defence = opponentDefence;
        addControls<CP_CharacterPikemanControl, CP_CharacterWarriorControl>();
        auto* pikeman = static_cast<CP_CharacterPikemanControl*>(left);
        // The skill damage is not known until the fighters are made, so the caller passes a
        // negative value to have the expected bleed worked out here.
        if (bleed < 0) {
            bleed = static_cast<float>(leftData->demage.skill - opponentDefence);
        }
        EXPECT_EQ(pikeman->bleedDemage(), bleed);
        const int turns = skillOf(*leftData).turn;
        ASSERT_GT(turns, 0);
        play(C::kBlockSkill, C::kBlockNone);
        // The counter starts one above the number of bleeding turns. With three turns it starts at
        // 4, the skill damage comes first, and three bleeds follow.
        EXPECT_EQ(left->getSkillCounter(), turns + 1);
        arrive(left);
        sendToCharacters(C::kCodeNextTurn);
        // The bleed shows over the opponent.
        EXPECT_EQ(left->getSkillSuccess()->getParent(), stage.get());
        // Together with the one above, this sends turns + 2 next-turn codes, more than the counter
        // holds. The extra ones show that the bleeding stops and that the counter rests at 0
        // instead of going below it.
        for (int turn = 1; turn < turns + 2; ++turn) {
            sendToCharacters(C::kCodeNextTurn);
        }
        game->stepFrame();
        // The exact list is compared, so a missing bleed, one too many, or a bleed sent before the
        // skill damage would fail.
        std::vector<float> expected{static_cast<float>(leftData->demage.skill)};
        expected.insert(expected.end(), turns, bleed);
        EXPECT_EQ(demagesOn(rightAvata), expected);
        EXPECT_EQ(left->getSkillCounter(), 0);
    }

    // A Wizard's landing skill drains `blocks` magic blocks of a stand-in bar into its own.
    void drainByWizard(bool wizardOnLeft, int blocks = 2)
    {
        if (wizardOnLeft) {
            startLeft<CP_CharacterWizardControl>("FrostWizard");
        } else {
            makeFighters(kOpponent, "FrostWizard");
            ASSERT_FALSE(HasFatalFailure());
            addControls<CP_CharacterWarriorControl, CP_CharacterWizardControl>();
        }
        ASSERT_FALSE(HasFatalFailure());
        CP_CharacterControl* wizard = wizardOnLeft ? left : right;
        const auto& stars = static_cast<CP_CharacterWizardControl*>(wizard)->getStarPool();
        // The pool is filled up front, so the stars of a normal drain need not be created during
        // the fight.
        EXPECT_EQ(stars.getCreatedCount(), CP_CharacterWizardControl::kStarPoolSize);

        const gfx::RefPtr<gfx::Sprite> bar(gfx::Sprite::create());
        bar->setContentSize({200, 30});
        stage->addChild(bar.get());
        for (int i = 0; i < blocks; ++i) {
            const gfx::RefPtr<Entity> block(NormalEntity::create());
            // The blocks sit 2 apart, so even the last of 60, at 20 + 2 * 59 = 138, lies inside
            // the bar's width of 200.
            block->setPosition({20.0f + 2.0f * static_cast<float>(i), 15.0f});
            bar->addChild(block.get());
            record->magicBlocks.push_back(block);
        }
        if (wizardOnLeft) {
            play(C::kBlockSkill, C::kBlockNone);
        } else {
            play(C::kBlockNone, C::kBlockSkill);
        }
        ASSERT_TRUE(wizard->isLands());
        arrive(wizard);
        game->stepFrame();
        // Four stars per block are out, in the drained bar; the blocks have left it.
        const int flying = CP_CharacterWizardControl::kStarsPerBlock * blocks;
        // Created less pooled gives the stars in use, and this stays right if the pool grows. Two
        // blocks need 8 stars, 60 blocks need 240.
        EXPECT_EQ(stars.getCreatedCount() - stars.getPooledCount(), flying);
        EXPECT_EQ(bar->getChildrenCount(), static_cast<size_t>(flying));
        // The blocks must not reach the Wizard's bar while the stars are still on their way.
        EXPECT_TRUE(record->drainPushes.empty());
        ASSERT_TRUE(game->runUntil([&] { return !record->drainPushes.empty(); }, kFramesPerSecond));
        const int ownBar = wizardOnLeft ? C::kMyBarKind : C::kOtherBarKind;
        // One push carries all the blocks, addressed to the bar of the Wizard's own side.
        EXPECT_EQ(record->drainPushes, (std::vector<std::pair<int, int>>{{ownBar, blocks}}));
        EXPECT_TRUE(stars.isAllBack());
        EXPECT_EQ(bar->getChildrenCount(), 0u);
        // The bar was added to the fixture's stage, so it is taken off again before the local
        // reference goes.
        bar->removeFromParent();
    }
};

// A single-shot skill carries the skill damage; the Priest's heals its own side instead.
struct SkillCase {
    const char* name;
    // A plain function pointer lets a row of the table pick the control class, which is a template
    // argument and so has to be fixed at compile time.
    void (*start)(CharacterClassTest*);
    bool heals;
};

// CharacterClassTest already brings in testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class SkillDamageTest : public CharacterClassTest, public testing::WithParamInterface<SkillCase> {
public:
    template <typename Class>
    static void startAs(CharacterClassTest* test)
    {
        // The cast holds because the test body passes its own this. It is also needed for access:
        // startLeft is protected and cannot be called from here through a pointer to the base
        // class.
        static_cast<SkillDamageTest*>(test)->startLeft<Class>(GetParam().name);
    }
};

TEST_P(SkillDamageTest, LandingSkillSendsItsDamage)
{
    GetParam().start(this);
    ASSERT_FALSE(HasFatalFailure());
    play(C::kBlockSkill, C::kBlockNone);
    ASSERT_TRUE(left->isLands());
    const float skill = static_cast<float>(leftData->demage.skill);
    if (GetParam().heals) {
        // A heal travels as negative damage, addressed to the Priest's own avatar.
        EXPECT_EQ(left->getCurrentBehavior()->demage, -skill);
        // The heal is awaited over up to three seconds of frames instead of being brought in by
        // arrive(), as the other classes' skills are.
        ASSERT_TRUE(game->runUntil([this] { return !record->demages.empty(); }, 3 * kFramesPerSecond));
        EXPECT_EQ(demagesOn(leftAvata), std::vector<float>{-skill});
        EXPECT_TRUE(demagesOn(rightAvata).empty());
        return;
    }
    arrive(left);
    EXPECT_EQ(demagesOn(rightAvata), std::vector<float>{skill});
}

// The Archer and the Pikeman appear here with their first hit alone, since further arrows and the
// bleeding need more steps than this test takes. The Wizard, Sorcerer and Gradiater skills have
// tests of their own below.
INSTANTIATE_TEST_SUITE_P(Classes, SkillDamageTest,
                         testing::Values(SkillCase{"IronWarrior", &SkillDamageTest::startAs<CP_CharacterWarriorControl>, false},
                                         SkillCase{"ShadowRanger", &SkillDamageTest::startAs<CP_CharacterRangerControl>, false},
                                         SkillCase{"EmberWarlock", &SkillDamageTest::startAs<CP_CharacterWarlockControl>, false},
                                         SkillCase{"CrimsonPikeman", &SkillDamageTest::startAs<CP_CharacterPikemanControl>, false},
                                         SkillCase{"StarMagician", &SkillDamageTest::startAs<CP_CharacterMagicianControl>, false},
                                         SkillCase{"SwiftArcher", &SkillDamageTest::startAs<CP_CharacterArcherControl>, false},
                                         SkillCase{"DawnPriest", &SkillDamageTest::startAs<CP_CharacterPriestControl>, true}),
                         [](const testing::TestParamInfo<SkillCase>& info) { return std::string(info.param.name); });

TEST_F(CharacterClassTest, ArcherShootsEveryArrowBeforeItsActionFinishes)
{
    startLeft<CP_CharacterArcherControl>("SwiftArcher");
    ASSERT_FALSE(HasFatalFailure());
    const int arrows = skillOf(*leftData).attackCount;
    // With a single arrow the loop would never see a shot that is followed by another.
    ASSERT_GT(arrows, 1);
    play(C::kBlockSkill, C::kBlockNone);
    // The counter holds the arrows still to come after the one in flight.
    EXPECT_EQ(left->getSkillCounter(), arrows - 1);
    Behavior* arrow = left->getCurrentBehavior();
    for (int shot = 1; shot <= arrows; ++shot) {
        SCOPED_TRACE(shot);
        arrive(left);
        // Reports the end of the arrow's effect to the control, which then either shoots again or
        // finishes the action. With three arrows the flights number 2, 3 and 3 after the shots,
        // and the finish code comes with the third.
        left->reciverActionEffect(left, arrow);
        game->stepFrames(2);
        const bool last = shot == arrows;
        EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeLeftActionFinish), last ? 1 : 0);
        EXPECT_EQ(record->flights.size(), static_cast<size_t>(last ? arrows : shot + 1));
        // One Behavior object is flown again for all the arrows, so the pointer taken before the
        // loop stays valid throughout.
        EXPECT_EQ(left->getCurrentBehavior(), arrow);
    }
    EXPECT_EQ(demagesOn(rightAvata), std::vector<float>(arrows, static_cast<float>(leftData->demage.skill)));
    sendToCharacters(C::kCodeReset);
    EXPECT_EQ(left->getSkillCounter(), 0);
}

TEST_F(CharacterClassTest, MirrorMatchGivesEachSideItsOwnEffects)
{
    makeFighters(kOpponent, kOpponent);
    ASSERT_FALSE(HasFatalFailure());
    addControls<CP_CharacterWarriorControl, CP_CharacterWarriorControl>();
    ASSERT_NE(left->getAttackMain(), nullptr);
    ASSERT_NE(right->getAttackMain(), nullptr);
    // Both sides have the same character and so the same effects by name, but a node has one
    // parent at a time; a shared one could not be shown for both fighters at once.
    EXPECT_NE(left->getAttackMain(), right->getAttackMain());
    EXPECT_NE(left->getSkillSuccess(), right->getSkillSuccess());
    play(C::kBlockAttack, C::kBlockAttack);
    arrive(left);
    arrive(right);
    EXPECT_EQ(demagesOn(leftAvata).size(), 1u);
    EXPECT_EQ(demagesOn(rightAvata).size(), 1u);
}

TEST_F(CharacterClassTest, ArcherWithoutArrowCountShootsOnce)
{
    makeFighters("SwiftArcher", kOpponent);
    ASSERT_FALSE(HasFatalFailure());
    // A count of 0 less the arrow in flight would give -1, so the counter has to be kept at 0 for
    // the action to finish after one shot.
    leftData->effects.getData("skill")->attackCount = 0;
    addControls<CP_CharacterArcherControl, CP_CharacterWarriorControl>();
    play(C::kBlockSkill, C::kBlockNone);
    EXPECT_EQ(left->getSkillCounter(), 0);
    arrive(left);
    left->reciverActionEffect(left, left->getCurrentBehavior());
    game->stepFrames(2);
    EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeLeftActionFinish), 1);
    EXPECT_EQ(record->flights.size(), 1u);
}

TEST_F(CharacterClassTest, PikemanBleedsForItsTurnsWithDefenceTakenOff)
{
    // The negative argument asks for the skill damage less the defence of 10 as the expected
    // bleed.
    bleedAgainst(10, -1.0f);
}

TEST_F(CharacterClassTest, PikemanBleedAgainstAStrongerDefenceSendsZero)
{
    // Here the subtraction would go far below zero, and negative damage heals, so the bleed has to
    // stop at 0.
    bleedAgainst(100000, 0.0f);
}

TEST_F(CharacterClassTest, GradiaterDefenceUpLowersHitsOnlyWhileItsCounterRuns)
{
    makeFighters(kOpponent, "BronzeGradiater");
    ASSERT_FALSE(HasFatalFailure());
    addControls<CP_CharacterWarriorControl, CP_CharacterGradiaterControl>();
    // The Warrior's plain attack is the measure for all three hits of this test.
    const float physical = static_cast<float>(leftData->demage.physical);
    const FXAnimationInfo& skill = skillOf(*rightData);

    // A hit before any defence up is taken in full.
    play(C::kBlockAttack, C::kBlockNone);
    arrive(left);
    sendToCharacters(C::kCodeNextTurn);
    // The skill meets a defence: it does not land, yet the defence goes up.
    play(C::kBlockDefence, C::kBlockSkill);
    EXPECT_FALSE(right->isLands());
    // Unlike the Pikeman's, this counter starts at the number of turns itself and not one above
    // it.
    EXPECT_EQ(right->getSkillCounter(), skill.turn);
    sendToCharacters(C::kCodeNextTurn);
    play(C::kBlockAttack, C::kBlockNone);
    arrive(left);
    game->stepFrame();
    // The reduction is a fraction of the hit: with a defenceUp of 0.25, for instance, a hit of 40
    // would come through as 30.
    EXPECT_EQ(demagesOn(rightAvata), (std::vector<float>{physical, physical * (1.0f - skill.defenceUp)}));
    // The lowered hit shows the shield over the Gradiater.
    EXPECT_EQ(right->getSkillMain()->getParent(), stage.get());
    // Once the counter is spent, hits are whole again.
    for (int turn = 0; turn < skill.turn + 1; ++turn) {
        sendToCharacters(C::kCodeNextTurn);
    }
    EXPECT_EQ(right->getSkillCounter(), 0);
    play(C::kBlockAttack, C::kBlockNone);
    arrive(left);
    game->stepFrame();
    EXPECT_EQ(demagesOn(rightAvata).back(), physical);
}

TEST_F(CharacterClassTest, GradiaterCounterDoesNotThrowTheAttackerBack)
{
    makeFighters(kOpponent, "BronzeGradiater");
    ASSERT_FALSE(HasFatalFailure());
    addControls<CP_CharacterWarriorControl, CP_CharacterGradiaterControl>();
    play(C::kBlockAttack, C::kBlockDefence);
    arrive(left);
    game->stepFrame();
    // The guard still breaks a block in the attacker's bar, as the code counted below shows; the
    // attacker's body just does not play its hit animation.
    EXPECT_NE(left->getCurrentAnimationName(), "hit");
    EXPECT_EQ(record->countOf(record->myBarCodes, C::kCodeDefenceBreakFromRight), 1);
}

TEST_F(CharacterClassTest, MagicianConfusesTheOpponentForItsTurns)
{
    startLeft<CP_CharacterMagicianControl>("StarMagician");
    ASSERT_FALSE(HasFatalFailure());
    const int turns = skillOf(*leftData).turn;
    play(C::kBlockSkill, C::kBlockNone);
    arrive(left);
    game->stepFrame();
    EXPECT_EQ(record->countOf(record->everyProcessCodes, M::kCodeOtherSideConfused), 1);
    EXPECT_EQ(left->getSkillSuccess()->getParent(), stage.get());
    // Asks the control whether the opponent counts as confused. The message lives on the stack and
    // is read straight after, which works because the control fills it in during the dispatch.
    auto answered = [this] {
        SI_CheatBlockCheck check(0);
        left->subjectDispatch(&check);
        return check.otherConfused;
    };
    // With two turns the answer is true, next turn, true, next turn, and then false. The clear
    // code is not sent along with that change but at the following next-turn code.
    for (int turn = 1; turn <= turns; ++turn) {
        SCOPED_TRACE(turn);
        EXPECT_TRUE(answered());
        sendToCharacters(C::kCodeNextTurn);
        game->stepFrame();
        EXPECT_EQ(record->countOf(record->everyProcessCodes, M::kCodeOtherSideClear), 0);
    }
    EXPECT_FALSE(answered());
    sendToCharacters(C::kCodeNextTurn);
    game->stepFrame();
    EXPECT_EQ(record->countOf(record->everyProcessCodes, M::kCodeOtherSideClear), 1);
    EXPECT_EQ(left->getSkillCounter(), 0);
    EXPECT_EQ(left->getSkillSuccess()->getParent(), nullptr);
}

TEST_F(CharacterClassTest, MagicianOnTheRightConfusesThePlayerAndResetClearsIt)
{
    makeFighters(kOpponent, "StarMagician");
    ASSERT_FALSE(HasFatalFailure());
    addControls<CP_CharacterWarriorControl, CP_CharacterMagicianControl>();
    play(C::kBlockNone, C::kBlockSkill);
    arrive(right);
    // The reset comes straight after the arrival, with no turn in between, so the clear code is
    // due to the reset and not to a counter that ran out.
    sendToCharacters(C::kCodeReset);
    game->stepFrame();
    EXPECT_EQ(record->countOf(record->everyProcessCodes, M::kCodeMySideConfused), 1);
    EXPECT_EQ(record->countOf(record->everyProcessCodes, M::kCodeMySideClear), 1);
}

TEST_F(CharacterClassTest, SorcererTurnsAnAttackBackWithMultipliedDamage)
{
    makeFighters(kOpponent, "MirrorSorcerer");
    ASSERT_FALSE(HasFatalFailure());
    addControls<CP_CharacterWarriorControl, CP_CharacterSorcererControl>();
    play(C::kBlockAttack, C::kBlockSkill);
    ASSERT_TRUE(right->isLands());
    // The reference keeps the attack alive for the checks below, after the Warrior has given it up
    // and the reset has retired it.
    const gfx::RefPtr<Behavior> attack(left->getCurrentBehavior());
    arrive(left);
    game->stepFrame();
    EXPECT_EQ(attack->getOwner(), static_cast<BehaviorOwner*>(right));
    EXPECT_EQ(attack->getTarget(), leftAvata);
    EXPECT_TRUE(attack->launched);
    EXPECT_FALSE(attack->done);
    ASSERT_EQ(record->flights.size(), 3u);   // both plays, then the reflection
    EXPECT_EQ(record->flights.back(), attack);
    // The attacker's own physical damage is multiplied by the Sorcerer's factor, so it is the
    // strength of the attack that counts, not that of the Sorcerer.
    const float reflected = leftData->demage.physical * skillOf(*rightData).dumpDemage;
    EXPECT_EQ(attack->demage, reflected);
    EXPECT_TRUE(demagesOn(rightAvata).empty());   // the Sorcerer's defence held

    // The reflected attack belongs to the right side now, so its arrival is played on that side's
    // behalf.
    arriveAs(attack.get(), right);
    game->stepFrame();
    EXPECT_EQ(demagesOn(leftAvata), std::vector<float>{reflected});

    // A reset while it still flies leaves it inert for whoever holds it.
    sendToCharacters(C::kCodeReset);
    EXPECT_TRUE(attack->isRetired());
    EXPECT_EQ(left->getCurrentBehavior(), nullptr);
}

TEST(CharacterClassChoice, FirstClassWordInTheNameWins)
{
    // Where a name holds two class words, the lower class index wins and not the word that stands
    // first: WarlockWarrior gives 0 for Warrior although Warlock, 9, comes earlier. A name without
    // a class word gives -1.
    const std::pair<const char*, int> cases[] = {
        {"IronWarrior", 0}, {"SwiftArcher", 1}, {"StarMagician", 2}, {"CrimsonPikeman", 3}, {"FrostWizard", 4},
        {"ShadowRanger", 5}, {"DawnPriest", 6}, {"MirrorSorcerer", 7}, {"BronzeGradiater", 8},
        {"EmberWarlock", 9}, {"WarlockWarrior", 0}, {"PriestArcher", 1}, {"Knight", -1}, {"", -1},
        {"warrior", -1},   // the class words are matched as written
    };
    for (const auto& [name, index] : cases) {
        EXPECT_EQ(characterClassOf(name), index) << name;
    }
}

TEST_F(CharacterClassTest, MakerBuildsTheClassControlForEachSide)
{
    makeFighters("FrostWizard", "MirrorSorcerer");
    ASSERT_FALSE(HasFatalFailure());
    for (bool leftSide : {true, false}) {
        // The data come as own first and opponent second. The Wizard's data are passed first both
        // times, so a Wizard control is expected on either side and the flag decides just the
        // side.
        CP_CharacterControl* control = createCharacterControl(leftSide, leftAvata, rightAvata, *leftData, *rightData);
        ASSERT_NE(control, nullptr);
        EXPECT_NE(dynamic_cast<CP_CharacterWizardControl*>(control), nullptr);
        EXPECT_EQ(control->isLeft(), leftSide);
        control->deleteCommandSource();
    }
    // A name without a class word yields no control at all, so a caller has to be ready for null.
    leftData->name = "Knight";
    EXPECT_EQ(createCharacterControl(true, leftAvata, rightAvata, *leftData, *rightData), nullptr);
    game->stepFrames(2);
}

TEST_F(CharacterClassTest, WizardOnTheLeftDrainsIntoThePlayersBarAfterTheStars)
{
    drainByWizard(true);
}

TEST_F(CharacterClassTest, WizardOnTheRightDrainsIntoTheOpponentsBarAfterTheStars)
{
    drainByWizard(false);
}

TEST_F(CharacterClassTest, WizardDrainOfMoreBlocksThanItsStarPoolServesGrowsThePool)
{
    // 60 blocks call for 240 stars at once. The extra stars remain in the pool after the drain, so
    // the created count can still be compared here.
    drainByWizard(true, 60);
    EXPECT_GT(static_cast<CP_CharacterWizardControl*>(left)->getStarPool().getCreatedCount(),
              CP_CharacterWizardControl::kStarPoolSize);
}

} // namespace

} // namespace qv::test
