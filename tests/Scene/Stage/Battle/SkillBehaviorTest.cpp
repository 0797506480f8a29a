/*
 * Drives the battle behaviours frame by frame on a small stage with two fighters and checks what a
 * player would see and what the owner is told. A behaviour is created with a target, an owner, its
 * effects and a direction, then started, updated until it arrives and finished, which leads to one
 * call of its effect caller. One parameterised test puts all the kinds through that path. The
 * tests after it pin what is special to one skill: positions, reports, shields and volleys. The
 * last two retire a behaviour in mid-flight and expect it to stay inert for whoever still holds
 * it.
 */
#include "BehaviorTestSupport.h"

#include "Scene/Stage/Battle/ArcherSkill.h"
#include "Scene/Stage/Battle/AttackBehavior.h"
#include "Scene/Stage/Battle/DefenceBehavior.h"
#include "Scene/Stage/Battle/GradiaterSkill.h"
#include "Scene/Stage/Battle/MagicBehavior.h"
#include "Scene/Stage/Battle/MagicianSkill.h"
#include "Scene/Stage/Battle/PikemanSkill.h"
#include "Scene/Stage/Battle/PriestSkill.h"
#include "Scene/Stage/Battle/RangerSkill.h"
#include "Scene/Stage/Battle/SorcererSkill.h"
#include "Scene/Stage/Battle/WarlockSkill.h"
#include "Scene/Stage/Battle/WarriorSkill.h"
#include "Scene/Stage/Battle/WizardSkill.h"
#include "Support/EntityEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::test {
namespace {

// The skill effects of the acting (left) fighter: one reference each, as its control holds them.
struct SkillEffects {
    // Members are initialised in the order they are declared, so this array has to stay ahead of
    // the plain pointers below, which are read out of it. The references here keep the nodes alive
    // after a behaviour takes them off the stage, so a test can still ask about them.
    gfx::RefPtr<gfx::Node> held[3]{gfx::RefPtr<gfx::Node>(makeAnimation(3, {20, 20})),
                                   gfx::RefPtr<gfx::Node>(makeAnimation(3, {30, 30})),
                                   gfx::RefPtr<gfx::Node>(makeAnimation(3, {30, 30}))};
    AnimationEntity* main = static_cast<AnimationEntity*>(held[0].get());
    AnimationEntity* success = static_cast<AnimationEntity*>(held[1].get());
    AnimationEntity* other = static_cast<AnimationEntity*>(held[2].get());
};

using Maker = Behavior* (*)(AvataEntity* target, BehaviorOwner* owner, const SkillEffects& fx, gfx::Point direction);

// One row of the table below. The maker is a plain function pointer, which works because the
// lambdas capture nothing; all they need comes in as arguments.
struct KindCase {
    const char* name;
    Maker make;
    int behaviorType;
    const char* bodyAnimation;   // the first one the owner is asked for
};

// The lambdas level out the different create() signatures: some kinds take three effects, some
// two, and Defence and Sorcerer one each (Defence the success effect, Sorcerer the main one). A
// new kind needs only a row here to go through the shared test. The number is the expected
// behaviorType, which does not follow from the animation: Sorcerer has type 3 yet asks for
// "attack".
const KindCase kKinds[] = {
    {"Attack", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return AttackBehavior::create(t, o, fx.main, fx.success, fx.other, d);
     }, 1, "attack"},
    {"Magic", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return MagicBehavior::create(t, o, fx.main, fx.success, d);
     }, 2, "magic"},
    {"Defence", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return DefenceBehavior::create(t, o, fx.success, d);
     }, 3, "defence"},
    {"Archer", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return ArcherSkill::create(t, o, fx.main, fx.success, fx.other, d);
     }, 1, "attack"},
    {"Pikeman", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return PikemanSkill::create(t, o, fx.main, fx.success, fx.other, d);
     }, 1, "attack"},
    {"Ranger", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return RangerSkill::create(t, o, fx.main, fx.success, fx.other, d);
     }, 1, "attack"},
    {"Warrior", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return WarriorSkill::create(t, o, fx.main, fx.success, fx.other, d);
     }, 1, "attack"},
    {"Magician", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return MagicianSkill::create(t, o, fx.main, fx.success, d);
     }, 4, "magic"},
    {"Warlock", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return WarlockSkill::create(t, o, fx.main, fx.success, d);
     }, 2, "magic"},
    {"Priest", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return PriestSkill::create(t, o, fx.main, fx.success, d);
     }, 4, "magic"},
    {"Wizard", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return WizardSkill::create(t, o, fx.main, fx.success, d);
     }, 4, "magic"},
    {"Gradiater", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return GradiaterSkill::create(t, o, fx.main, fx.success, d);
     }, 3, "defence"},
    {"Sorcerer", [](AvataEntity* t, BehaviorOwner* o, const SkillEffects& fx, gfx::Point d) -> Behavior* {
         return SorcererSkill::create(t, o, fx.main, d);
     }, 3, "attack"},
};

class KindTest : public ::testing::TestWithParam<KindCase> {};

// Every kind plays its body animation, reaches its end (arrival, and the outcome when asked for
// it) and calls its owner back exactly once, whether or not it lands.
TEST_P(KindTest, PlaysItsBodyAnimationAndCallsTheOwnerBackOnceWhetherOrNotItLands)
{
    const KindCase& c = GetParam();
    // Stage, effects and behaviour are built anew in each round, so nothing from the landing round
    // can reach the other one.
    for (bool lands : {true, false}) {
        SCOPED_TRACE(lands ? "lands" : "does not land");
        BehaviorStage battle;
        SkillEffects fx;
        battle.left.lands = lands;
        // The owner's answers are set before start(), because a behaviour may already choose its
        // course there: the Gradiater and Sorcerer tests below see different results straight
        // after start().
        battle.left.blockType = Behavior::kTypeSkill;
        battle.left.otherActionCode = Behavior::kTypeAttack;
        gfx::RefPtr<Behavior> behavior(c.make(battle.right.avata, &battle.left, fx, battle.left.direction));
        EXPECT_EQ(behavior->behaviorType, c.behaviorType);
        int calls = 0;
        // The counter is in place before start(), so a callback made too early would be counted as
        // well.
        behavior->setEffectCaller(new CountingCall(calls));
        behavior->start();
        // A defence-type skill that does not land may ask for no body animation at all; the
        // Sorcerer then leaves the list empty. The check is therefore skipped for such skills,
        // while plain Defence is held to it in both rounds, which is why it is picked out by name.
        if (lands || c.behaviorType != Behavior::kTypeDefence || std::string(c.name) == "Defence") {
            // Has to be fatal, since front() on an empty vector is undefined.
            ASSERT_FALSE(battle.left.animations.empty());
            EXPECT_EQ(battle.left.animations.front(), c.bodyAnimation);
        }
        // The collision control's part: update until arrival, then both controls finish it; a
        // defence that holds is finished by the counter when the opponent's attack arrives.
        const bool arrived = battle.flyUntilArrived(behavior.get(), 120);
        // Not arriving within the bound is no failure here: a defence that holds waits for the
        // opponent. Setting launched plays the part of the counter, so that the finish() below can
        // end it.
        if (!arrived) {
            behavior->launched = true;
        }
        behavior->finish();
        // The result is not asserted, because the expectations below tell more exactly what went
        // wrong if the wait runs out.
        battle.stepUntil([&] { return calls > 0 && battle.left.avata->getCurrentAnimation()->isFinished(); });
        // The condition is never true, so this runs to its bound of 30 and gives a surplus second
        // callback or a leftover effect time to show itself.
        battle.stepUntil([] { return false; }, 30);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(behavior->done);
        // Counts what is on the stage and not what is alive, as fx still holds its references at
        // this point.
        EXPECT_EQ(battle.stage->getChildrenCount(), 2u) << "every effect is taken away again";
    }
}

// The kind's name becomes the suffix of the test name, so names in the table must be unique and
// free of spaces and punctuation, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Behaviors, KindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Skill by skill ------------------------------------------------------------------------------

TEST(ShotSkillTest, TheProjectileGoesAsSoonAsItArrives)
{
    BehaviorStage battle;
    SkillEffects fx;
    gfx::RefPtr<Behavior> behavior(
        WarriorSkill::create(battle.right.avata, &battle.left, fx.main, fx.success, fx.other, battle.left.direction));
    behavior->start();
    ASSERT_TRUE(battle.flyUntilArrived(behavior.get()));
    // finish() has not been called yet, so arrival alone must have taken the projectile away.
    EXPECT_FALSE(battle.onStage(fx.main));
}

TEST(ArcherSkillTest, EachArrowOfAVolleyCallsBackAndTheSameBehaviorFliesAgain)
{
    BehaviorStage battle;
    SkillEffects fx;
    gfx::RefPtr<Behavior> behavior(
        ArcherSkill::create(battle.right.avata, &battle.left, fx.main, fx.success, fx.other, battle.left.direction));
    int arrows = 0;
    behavior->setEffectCaller(new CountingCall(arrows));
    // One behaviour object serves all three rounds; start() has to make it ready to fly again
    // after the finish() of the round before.
    for (int arrow = 1; arrow <= 3; ++arrow) {
        SCOPED_TRACE(arrow);
        // Puts the archer back to idle, so each arrow begins from the same pose and not from the
        // end of the previous shot.
        battle.left.avata->setCurrentAnimation("idle", nullptr);
        behavior->start();
        ASSERT_TRUE(battle.flyUntilArrived(behavior.get()));
        behavior->finish();
        // The counter is compared for equality with the round: after the second arrow it must be
        // exactly 2, so a double callback within one step would miss the value and fail.
        ASSERT_TRUE(battle.stepUntil([&] { return arrows == arrow; }));
        EXPECT_TRUE(behavior->hasEffectCaller()) << "kept for the next arrow";
    }
}

TEST(WarlockSkillTest, FallsFromAboveTheWarlockTiltedTowardsTheOpponent)
{
    BehaviorStage battle;
    SkillEffects fx;
    gfx::RefPtr<WarlockSkill> behavior(
        WarlockSkill::create(battle.right.avata, &battle.left, fx.main, fx.success, battle.left.direction));
    behavior->start();
    // The sign follows the direction of flight: negative from left to right, positive once the
    // skill is turned back, as the next test checks.
    EXPECT_FLOAT_EQ(fx.main->getRotation(), -WarlockSkill::kTilt);
    // The expected flight is a unit vector from (100, 150) to (380, 50). That gives dx = 280, dy =
    // -100 and a length of about 297.3, so roughly (0.942, -0.336): mostly sideways and slightly
    // down.
    const float dx = 380.0f - 100.0f;
    const float dy = 50.0f - 150.0f;
    const float length = std::sqrt(dx * dx + dy * dy);
    EXPECT_NEAR(behavior->getFlight().x, dx / length, 1e-5);
    EXPECT_NEAR(behavior->getFlight().y, dy / length, 1e-5);
    // The effect is not taken to be on stage right after start(), so its starting height is read
    // once it appears, before the flight has brought it down.
    ASSERT_TRUE(battle.stepUntil([&] { return battle.onStage(fx.main); }));
    EXPECT_FLOAT_EQ(fx.main->getPosition().y, 100.0f + WarlockSkill::kRise);
    ASSERT_TRUE(battle.flyUntilArrived(behavior.get()));
    EXPECT_LT(fx.main->getPosition().y, 100.0f + WarlockSkill::kRise) << "it came down on its way";
}

TEST(WarlockSkillTest, TurnedBackItFliesAtTheWarlock)
{
    BehaviorStage battle;
    SkillEffects fx;
    gfx::RefPtr<WarlockSkill> behavior(
        WarlockSkill::create(battle.right.avata, &battle.left, fx.main, fx.success, battle.left.direction));
    behavior->start();
    ASSERT_TRUE(battle.flyUntilArrived(behavior.get()));
    // Reversing swaps both roles: the warlock becomes the target and the right fighter the owner.
    // It is done after arrival, so the way back begins at the opponent's end.
    behavior->reverse(battle.left.avata, &battle.right);
    EXPECT_LT(behavior->getFlight().x, 0.0f) << "back towards the left";
    EXPECT_FLOAT_EQ(fx.main->getRotation(), WarlockSkill::kTilt);
    ASSERT_TRUE(battle.flyUntilArrived(behavior.get()));
    // Compared with "at most" because the last step may carry the effect beyond the target's x
    // instead of stopping exactly on it.
    EXPECT_LE(fx.main->getPosition().x, battle.left.avata->getPosition().x);
}

TEST(PriestSkillTest, TheHealIsReportedOnThePriestItselfOnceAsItsEffectStarts)
{
    BehaviorStage battle;
    SkillEffects fx;
    gfx::RefPtr<Behavior> behavior(
        PriestSkill::create(battle.right.avata, &battle.left, fx.main, fx.success, battle.left.direction));
    behavior->start();
    // A negative amount stands for healing. It is set after start() and still has to turn up in
    // the report, so the skill must read it when the effect starts and not earlier.
    behavior->demage = -120.0f;
    // False means not arrived yet, so the owner has to keep updating.
    EXPECT_FALSE(behavior->updateBehavior(BehaviorStage::kFrame));
    ASSERT_TRUE(battle.stepUntil([&] { return battle.onStage(fx.main); }));
    // Fatal because the next line takes the first report by reference.
    ASSERT_EQ(battle.left.reports.size(), 1u);
    const FakeOwner::Report& heal = battle.left.reports.front();
    // The right fighter was passed as the target, yet the heal has to name the priest's own
    // avatar, with no attacker and action code 0.
    EXPECT_EQ(heal.hit, battle.left.avata);
    EXPECT_EQ(heal.by, nullptr);
    EXPECT_FLOAT_EQ(heal.demage, -120.0f);
    EXPECT_EQ(heal.actionCode, 0);
    EXPECT_EQ(heal.blockType, Behavior::kTypeSkill);
    EXPECT_FLOAT_EQ(fx.main->getPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(fx.main->getPosition().y, 140.0f);
    ASSERT_TRUE(battle.flyUntilArrived(behavior.get()));
    EXPECT_FALSE(battle.onStage(fx.main));
    // Arrival must not report the heal a second time.
    EXPECT_EQ(battle.left.reports.size(), 1u);
}

TEST(PriestSkillTest, AHealThatDoesNotLandReportsNothing)
{
    BehaviorStage battle;
    SkillEffects fx;
    battle.left.lands = false;
    gfx::RefPtr<Behavior> behavior(
        PriestSkill::create(battle.right.avata, &battle.left, fx.main, fx.success, battle.left.direction));
    behavior->start();
    // With nothing to wait for, the very first update already says it has arrived.
    EXPECT_TRUE(behavior->updateBehavior(BehaviorStage::kFrame));
    // Runs on for a while, so that a late report or effect would be caught.
    battle.stepUntil([] { return false; }, 30);
    EXPECT_TRUE(battle.left.reports.empty());
    EXPECT_FALSE(battle.onStage(fx.main));
}

TEST(WizardSkillTest, TheDrainShowsBetweenTheFightersTowardsTheOpponentAndReportsNothing)
{
    BehaviorStage battle;
    SkillEffects fx;
    // Here the right fighter acts and the left one is the target, which sets the sign of the shift
    // below.
    gfx::RefPtr<Behavior> behavior(
        WizardSkill::create(battle.left.avata, &battle.right, fx.main, fx.success, battle.right.direction));
    behavior->start();
    ASSERT_TRUE(battle.stepUntil([&] { return battle.onStage(fx.main); }));
    // The middle between the fighters is (100 + 380) / 2 = 240. The shift is subtracted because
    // the opponent stands on the left.
    EXPECT_FLOAT_EQ(fx.main->getPosition().x, (100.0f + 380.0f) / 2 - WizardSkill::kShift);
    EXPECT_TRUE(battle.right.reports.empty());
}

TEST(GradiaterSkillTest, TheShieldStandsWhileTheSkillHoldsAndGoesWithTheGuardEffect)
{
    BehaviorStage battle;
    SkillEffects fx;
    gfx::RefPtr<Behavior> behavior(
        GradiaterSkill::create(battle.right.avata, &battle.left, fx.main, fx.success, battle.left.direction));
    int calls = 0;
    behavior->setEffectCaller(new CountingCall(calls));
    behavior->start();
    // The shield is up as soon as start() returns, with no frame stepped in between.
    EXPECT_TRUE(battle.onStage(fx.main));
    EXPECT_FLOAT_EQ(fx.main->getPosition().y, 140.0f);
    EXPECT_FALSE(battle.flyUntilArrived(behavior.get(), 60)) << "a holding shield waits for the opponent";
    behavior->launched = true;   // the counter, as the opponent's attack arrives
    behavior->finish();
    // Finishing a holding shield puts the guard effect on stage at once; both effects are then
    // expected to be gone by the time done is set.
    EXPECT_TRUE(battle.onStage(fx.success));
    ASSERT_TRUE(battle.stepUntil([&] { return behavior->done; }));
    EXPECT_FALSE(battle.onStage(fx.main));
    EXPECT_FALSE(battle.onStage(fx.success));
    EXPECT_EQ(calls, 1);
}

TEST(GradiaterSkillTest, WhenItDoesNotLandTheShieldShowsOnlyAgainstAnIdleOrDefendingOpponent)
{
    struct Case {
        int otherCode;
        bool shieldShown;
    };
    // Codes 0 and 3 bring the shield up and leave the skill running; codes 1 and 2 end it inside
    // start(). So done is the exact opposite of the shield being shown.
    for (const Case& c : {Case{0, true}, Case{3, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.otherCode);
        BehaviorStage battle;
        SkillEffects fx;
        battle.left.lands = false;
        battle.left.otherActionCode = c.otherCode;
        gfx::RefPtr<Behavior> behavior(
            GradiaterSkill::create(battle.right.avata, &battle.left, fx.main, fx.success, battle.left.direction));
        behavior->start();
        EXPECT_EQ(battle.onStage(fx.main), c.shieldShown);
        EXPECT_EQ(behavior->done, !c.shieldShown);
        // No finish() is called, so a shield that was shown has to go by itself. For codes 1 and 2
        // the condition already holds.
        ASSERT_TRUE(battle.stepUntil([&] { return behavior->done && !battle.onStage(fx.main); }));
    }
}

TEST(SorcererSkillTest, TheMirrorStandsInFrontOnceTheSwingHasEnded)
{
    BehaviorStage battle;
    SkillEffects fx;
    gfx::RefPtr<Behavior> behavior(SorcererSkill::create(battle.right.avata, &battle.left, fx.main, battle.left.direction));
    int calls = 0;
    behavior->setEffectCaller(new CountingCall(calls));
    behavior->start();
    ASSERT_TRUE(battle.stepUntil([&] { return battle.onStage(fx.main); }));
    EXPECT_EQ(battle.left.animations.back(), "idle") << "the swing has ended";
    // The reach is added because the left fighter faces right, so "in front" means a larger x.
    EXPECT_FLOAT_EQ(fx.main->getPosition().x, 100.0f + SorcererSkill::kReach);
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(battle.flyUntilArrived(behavior.get()));
    EXPECT_FALSE(battle.onStage(fx.main));
    // The callback comes with arrival, without a finish(). The shared test calls finish() after
    // arrival as well and still expects a single call.
    EXPECT_EQ(calls, 1);
}

TEST(SorcererSkillTest, ASkillThatDoesNotLandDoesNothing)
{
    BehaviorStage battle;
    SkillEffects fx;
    battle.left.lands = false;
    gfx::RefPtr<Behavior> behavior(SorcererSkill::create(battle.right.avata, &battle.left, fx.main, battle.left.direction));
    behavior->start();
    EXPECT_TRUE(behavior->done);
    EXPECT_TRUE(battle.left.animations.empty());
    EXPECT_TRUE(behavior->updateBehavior(BehaviorStage::kFrame));
    int calls = 0;
    // Attached only after the skill is already done: the callback is owed to finish(), not to
    // start(), and the second finish() must not repeat it.
    behavior->setEffectCaller(new CountingCall(calls));
    behavior->finish();
    behavior->finish();
    EXPECT_EQ(calls, 1) << "its owner is still called back, once, to end the turn";
}

// --- Letting go mid-volley and mid-reflection ----------------------------------------------------

TEST(RetireSkillTest, AnArcherVolleyLetGoBetweenArrowsNeverFliesAgain)
{
    BehaviorStage battle;
    SkillEffects fx;
    auto* made = ArcherSkill::create(battle.right.avata, &battle.left, fx.main, fx.success, fx.other,
                                     battle.left.direction);
    // Two references share one behaviour, like the collision list and the owner in a fight. When
    // the inner block ends the owner's is dropped and this one keeps the object alive, so the test
    // can see what it does after being let go.
    gfx::RefPtr<Behavior> collisionList(made);
    int arrows = 0;
    {
        gfx::RefPtr<Behavior> owners(made);
        owners->setEffectCaller(new CountingCall(arrows));
        owners->start();
        ASSERT_TRUE(battle.flyUntilArrived(owners.get()));
        owners->finish();
        ASSERT_TRUE(battle.stepUntil([&] { return arrows == 1; }));
        battle.left.avata->setCurrentAnimation("idle", nullptr);
        owners->start();   // the next arrow
        // Waits until the second arrow is really on stage, so that retire() meets it in flight and
        // not still in the archer's swing.
        ASSERT_TRUE(battle.stepUntil([&] { return battle.onStage(fx.main); }));
        owners->retire();   // a reset mid-volley
    }
    EXPECT_TRUE(battle.staysInert(collisionList));
    // Only the first arrow counts; the retired one must never reach the caller, although the
    // caller was kept for it.
    EXPECT_EQ(arrows, 1);
}

TEST(RetireSkillTest, AReflectedAttackLetGoOnItsWayBackIsInert)
{
    BehaviorStage battle;
    SkillEffects fx;
    // The right fighter attacks the left one, so the reflection can be taken over by the left.
    auto* made = AttackBehavior::create(battle.left.avata, &battle.right, fx.main, fx.success, fx.other,
                                        battle.right.direction);
    gfx::RefPtr<Behavior> collisionList(made);
    int calls = 0;
    {
        gfx::RefPtr<Behavior> owners(made);
        owners->start();
        ASSERT_TRUE(battle.flyUntilArrived(owners.get()));
        // The Sorcerer on the left turns it back and takes it over.
        owners->reverse(battle.right.avata, &battle.left);
        // These lines hand the behaviour to its new owner: its state is set for another flight,
        // the damage is doubled and a new caller is attached.
        owners->launched = true;
        owners->done = false;
        owners->demage *= 2.0f;
        owners->setEffectCaller(new CountingCall(calls));
        // One frame on the way back, so that retire() interrupts a moving attack.
        battle.stepFrame(owners.get());
        owners->retire();   // the fight ends while it flies back
    }
    EXPECT_TRUE(battle.staysInert(collisionList));
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace qv::test
