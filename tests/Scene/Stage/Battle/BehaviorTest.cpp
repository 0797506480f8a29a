/*
 * Drives attack, magic and defence behaviors through their life on a two-fighter stage whose
 * frames are stepped by hand. A behavior goes through start(), then updateBehavior() once a frame
 * until it answers true, then finish(), which puts up the outcome effect, and is over when done is
 * set. The owner is a fake whose lands and blockType fields steer the outcome, and a counting
 * callback shows that it is called back exactly once. The other tests turn a behavior round or
 * retire it before its finish, check that messages keep what they carry alive, and pin down the
 * sound ids.
 */
#include "BehaviorTestSupport.h"

#include "Scene/Stage/Battle/AttackBehavior.h"
#include "Scene/Stage/Battle/DefenceBehavior.h"
#include "Scene/Stage/Battle/MagicBehavior.h"
#include "Scene/Stage/Battle/SI_FXActionInfo.h"
#include "Scene/Stage/Battle/SI_MagicDrainInfo.h"
#include "Support/EntityEnvironment.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new EntityEnvironment(/*withJobs=*/false));

// The owner's effect animations a behavior plays: one reference each, as the owner holds them.
struct Effects {
    // The behaviors put these on the stage and take them off again, so a reference is held here to
    // keep them alive while they have no parent.
    gfx::RefPtr<gfx::Node> heldProjectile{makeAnimation(3, {20, 20})};
    gfx::RefPtr<gfx::Node> heldHit{makeAnimation(3, {30, 30})};
    gfx::RefPtr<gfx::Node> heldBlocked{makeAnimation(3, {30, 30})};
    // Members are initialised in the order they are declared, so these borrowed pointers have to
    // stay below the references they are read from.
    AnimationEntity* projectile = static_cast<AnimationEntity*>(heldProjectile.get());
    AnimationEntity* hit = static_cast<AnimationEntity*>(heldHit.get());
    AnimationEntity* blocked = static_cast<AnimationEntity*>(heldBlocked.get());
};

// --- Attacks and magic: flight, arrival and outcome ---------------------------------------------

struct FlightCase {
    const char* name;
    bool magic;
    // Goes into the fake owner's lands field, which a behavior reads through isLands().
    bool lands;
    bool flies;            // a projectile is shown and moves towards the opponent
    bool hitShown;         // the hit effect is the outcome (else the blocked one, or none)
    bool blockedShown;
};

class FlightTest : public ::testing::TestWithParam<FlightCase> {};

// The outcome effects are checked between finish() and the next frame, because they run for a few
// frames and then leave the stage by themselves.
TEST_P(FlightTest, FliesArrivesShowsItsOutcomeAndCallsTheOwnerBackOnce)
{
    const FlightCase& c = GetParam();
    BehaviorStage battle;
    Effects fx;
    // The fake owner answers isLands() and getMyBlockType() from these fields, so both are set
    // before the behavior exists and can ask.
    battle.left.lands = c.lands;
    battle.left.blockType = c.magic ? Behavior::kTypeMagic : Behavior::kTypeAttack;
    // The two create functions return different types, so one branch is cast to Behavior* to give
    // the conditional a common type. Magic takes no blocked effect, which is why its failure has
    // nothing to show.
    gfx::RefPtr<Behavior> behavior(
        c.magic ? static_cast<Behavior*>(MagicBehavior::create(battle.right.avata, &battle.left, fx.projectile,
                                                               fx.hit, battle.left.direction))
                : AttackBehavior::create(battle.right.avata, &battle.left, fx.projectile, fx.hit, fx.blocked,
                                         battle.left.direction));
    int calls = 0;
    behavior->setEffectCaller(new CountingCall(calls));
    behavior->start();
    ASSERT_EQ(battle.left.animations.front(), c.magic ? "magic" : "attack");

    bool projectileSeen = false;
    float furthest = 0;
    bool arrived = false;
    // The bound of 240 frames is four seconds at 60 frames a second. The projectile is sampled
    // after the arriving frame as well, so furthest includes the place where the flight ended.
    for (int i = 0; i < 240 && !arrived; ++i) {
        arrived = battle.stepFrame(behavior.get());
        if (battle.onStage(fx.projectile)) {
            projectileSeen = true;
            furthest = std::max(furthest, fx.projectile->getPosition().x);
        }
    }
    ASSERT_TRUE(arrived);
    EXPECT_EQ(projectileSeen, c.flies);
    if (c.flies) {
        // The actor stands at x 100 and the target at x 380, so the projectile has to get to 380
        // or beyond before the behavior may report its arrival.
        EXPECT_GE(furthest, battle.right.avata->getPosition().x);
        // FakeOwner places both avatars at y 100. The height is read after arrival, so this also
        // shows that the flight ends at the height it was launched from.
        EXPECT_FLOAT_EQ(fx.projectile->getPosition().y, 100.0f + 40.0f) << "launched from the actor's chest";
    }

    EXPECT_EQ(behavior->finish(), 1);
    EXPECT_FALSE(battle.onStage(fx.projectile)) << "the projectile goes once the behavior has arrived";
    EXPECT_EQ(battle.onStage(fx.hit), c.hitShown);
    EXPECT_EQ(battle.onStage(fx.blocked), c.blockedShown);
    // The outcome effect has three frames of 0.05 s, so it is over after about nine stage frames,
    // well within the default bound.
    ASSERT_TRUE(battle.stepUntil([&] { return behavior->done; }));
    EXPECT_FALSE(battle.onStage(fx.hit));
    EXPECT_FALSE(battle.onStage(fx.blocked));
    // The condition never holds, so this simply runs 30 more frames. That half second outlasts the
    // 0.2 s body animation, so a second callback would be counted and the return to idle has had
    // time to happen.
    battle.stepUntil([] { return false; }, 30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(battle.left.animations.back(), "idle") << "the actor goes back to idle after its action";
}

// A blocked attack still flies and shows the blocked effect, while magic that does not land shows
// neither a projectile nor an outcome. The names become part of the test names, so they must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Behaviors, FlightTest,
                         ::testing::Values(FlightCase{"AttackLands", false, true, true, true, false},
                                           FlightCase{"AttackBlocked", false, false, true, false, true},
                                           FlightCase{"MagicLands", true, true, true, true, false},
                                           FlightCase{"MagicDoesNotLand", true, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FlightTest, MagicThatDoesNotLandIsOverAtTheNextUpdateWithoutAProjectile)
{
    BehaviorStage battle;
    Effects fx;
    battle.left.lands = false;
    gfx::RefPtr<Behavior> behavior(
        MagicBehavior::create(battle.right.avata, &battle.left, fx.projectile, fx.hit, battle.left.direction));
    behavior->start();
    EXPECT_TRUE(behavior->launched);
    // Called directly with no stage frame in between, so the arrival cannot depend on the body
    // animation having advanced.
    EXPECT_TRUE(behavior->updateBehavior(BehaviorStage::kFrame));
    EXPECT_FALSE(battle.onStage(fx.projectile));
}

TEST(FlightTest, ARightSideAttackFliesLeftwards)
{
    BehaviorStage battle;
    Effects fx;
    gfx::RefPtr<Behavior> behavior(AttackBehavior::create(battle.left.avata, &battle.right, fx.projectile, fx.hit,
                                                          fx.blocked, battle.right.direction));
    behavior->start();
    ASSERT_TRUE(battle.stepUntil([&] { return battle.onStage(fx.projectile); }));
    // stepUntil() steps the stage without calling updateBehavior(), so no flight step has moved
    // the projectile yet and this is its launch position.
    const float launchedAt = fx.projectile->getPosition().x;
    ASSERT_TRUE(battle.flyUntilArrived(behavior.get()));
    EXPECT_LE(fx.projectile->getPosition().x, battle.left.avata->getPosition().x);
    EXPECT_LT(fx.projectile->getPosition().x, launchedAt);
}

TEST(FlightTest, AReversedAttackFliesBackAtItsFormerOwner)
{
    BehaviorStage battle;
    Effects fx;
    gfx::RefPtr<Behavior> behavior(AttackBehavior::create(battle.right.avata, &battle.left, fx.projectile, fx.hit,
                                                          fx.blocked, battle.left.direction));
    behavior->start();
    ASSERT_TRUE(battle.flyUntilArrived(behavior.get()));

    // finish() has not been called after the first arrival, so the projectile is still on the
    // stage and can fly back from where it is.
    behavior->reverse(battle.left.avata, &battle.right);
    // These flags describe a behavior in flight, launched and not yet done, which is the state the
    // second flight starts from.
    behavior->launched = true;
    behavior->done = false;
    EXPECT_EQ(behavior->getOwner(), &battle.right);
    EXPECT_EQ(behavior->getActor(), battle.right.avata);
    EXPECT_EQ(behavior->getTarget(), battle.left.avata);
    // The left fighter's direction is 1 and the right one's is -1, so the direction has to turn
    // with the owner.
    EXPECT_FLOAT_EQ(behavior->getDirection().x, -1.0f);
    EXPECT_TRUE(battle.onStage(fx.projectile));
    ASSERT_TRUE(battle.flyUntilArrived(behavior.get()));
    EXPECT_LE(fx.projectile->getPosition().x, battle.left.avata->getPosition().x);
}

// --- Defence -------------------------------------------------------------------------------------

TEST(DefenceTest, AHeldDefenceShowsTheGuardBetweenTheFightersAndCallsBackOnce)
{
    BehaviorStage battle;
    Effects fx;
    battle.left.blockType = Behavior::kTypeDefence;
    gfx::RefPtr<Behavior> behavior(
        DefenceBehavior::create(battle.right.avata, &battle.left, fx.hit, battle.left.direction));
    int calls = 0;
    behavior->setEffectCaller(new CountingCall(calls));
    behavior->start();
    EXPECT_EQ(battle.left.animations.front(), "defence");
    // The counterpart is the defence that does not hold, which is ready at its very first update.
    EXPECT_FALSE(behavior->updateBehavior(BehaviorStage::kFrame)) << "not ready before the guard is raised";
    ASSERT_TRUE(battle.flyUntilArrived(behavior.get()));
    EXPECT_EQ(battle.left.animations.back(), "idle");

    behavior->finish();
    ASSERT_TRUE(battle.onStage(fx.hit));
    // The guard stands midway between the fighters: (100 + 380) / 2 = 240.
    EXPECT_FLOAT_EQ(fx.hit->getPosition().x, (100.0f + 380.0f) / 2);
    EXPECT_FLOAT_EQ(fx.hit->getPosition().y, 100.0f + 20.0f);
    // No frame has run since finish(), so the fade is still at its very start.
    EXPECT_EQ(fx.hit->getOpacity(), 0) << "it fades in";
    ASSERT_TRUE(battle.stepUntil([&] { return behavior->done; }));
    EXPECT_FALSE(battle.onStage(fx.hit));
    EXPECT_EQ(calls, 1);
}

TEST(DefenceTest, ADefenceThatDoesNotHoldEndsWithTheGuardAnimationAndShowsNothing)
{
    BehaviorStage battle;
    Effects fx;
    battle.left.lands = false;
    gfx::RefPtr<Behavior> behavior(
        DefenceBehavior::create(battle.right.avata, &battle.left, fx.hit, battle.left.direction));
    int calls = 0;
    behavior->setEffectCaller(new CountingCall(calls));
    behavior->start();
    EXPECT_TRUE(behavior->updateBehavior(BehaviorStage::kFrame));
    behavior->finish();
    // The behavior can be done before the guard animation has played out, so both are awaited.
    // Stopping at done alone could miss a second callback from the end of the animation.
    ASSERT_TRUE(battle.stepUntil(
        [&] { return behavior->done && battle.left.avata->getCurrentAnimation()->isFinished(); }));
    battle.stepUntil([] { return false; }, 10);
    EXPECT_FALSE(battle.onStage(fx.hit));
    EXPECT_EQ(calls, 1) << "the finish and the end of the animation call the owner back once between them";
}

// --- Letting a behavior go mid-action ------------------------------------------------------------

TEST(RetireTest, ABehaviorLetGoInFlightIsInertWhileOthersStillHoldIt)
{
    BehaviorStage battle;
    Effects fx;
    auto* made = AttackBehavior::create(battle.right.avata, &battle.left, fx.projectile, fx.hit, fx.blocked,
                                        battle.left.direction);
    // This second reference keeps the behavior alive after the inner block ends, so late frames
    // and a late finish() still reach a valid object.
    gfx::RefPtr<Behavior> collisionList(made);   // the collision control's reference
    int calls = 0;
    {
        gfx::RefPtr<Behavior> owners(made);
        owners->setEffectCaller(new CountingCall(calls));
        owners->start();
        ASSERT_TRUE(battle.stepUntil([&] { return made->launched; }));
        owners->retire();   // a reset: the owner drops its current behavior
    }
    // staysInert() also requires that the stage has exactly two children, the avatars, so the
    // projectile that was launched must be gone too.
    EXPECT_TRUE(battle.staysInert(collisionList));   // late animation frames reach it too
    EXPECT_EQ(calls, 0);
}

// --- Messages that carry behaviors and blocks ----------------------------------------------------

TEST(BattleMessageHoldTest, AHandedOverBehaviorLivesAsLongAsItsMessage)
{
    BehaviorStage battle;
    Effects fx;
    auto message = std::make_unique<SI_FXActionInfo>(0);
    EXPECT_EQ(message->code, SI_FXActionInfo::kCode);
    EXPECT_EQ(message->commandKind, SI_FXActionInfo::kFXCollusionKind);
    message->avata = battle.left.avata;
    message->behavior.reset(AttackBehavior::create(battle.right.avata, &battle.left, fx.projectile, fx.hit,
                                                   fx.blocked, battle.left.direction));
    battle.stepFrame(nullptr);   // the maker's autoreleased reference is gone
    SI_FXActionInfo copy(0);
    // The copy has to take a reference of its own, since the original message, the other holder,
    // is destroyed right after.
    copy.fromClone(message.get());
    message.reset();
    ASSERT_NE(copy.behavior.get(), nullptr);
    EXPECT_EQ(copy.avata, battle.left.avata);
    EXPECT_EQ(copy.behavior->behaviorType, Behavior::kTypeAttack);
}

TEST(BattleMessageHoldTest, DrainedBlocksLiveAsLongAsTheDrainMessage)
{
    SI_MagicDrainInfo drain(0, SI_MagicDrainInfo::kOtherBarKind);
    EXPECT_EQ(drain.code, SI_MagicDrainInfo::kCode);
    EXPECT_EQ(drain.commandKind, SI_MagicDrainInfo::kOtherBarKind);
    drain.taken.addEntity(makeAnimation(1));
    gfx::Director::getInstance()->mainLoop(0.0f);   // nothing else holds the block now
    ASSERT_EQ(drain.taken.size(), 1u);
    // A count of one proves that the message's own list is the holder, and that the block would go
    // with the message.
    EXPECT_EQ(drain.taken.at(0)->getReferenceCount(), 1);
    SI_MagicDrainInfo push(0, SI_MagicDrainInfo::kMyBarKind);
    // Set on the source after both messages were constructed, so the value seen in push can only
    // have come through fromClone().
    drain.push = true;
    push.fromClone(&drain);
    EXPECT_TRUE(push.push);
}

// --- Sounds --------------------------------------------------------------------------------------

TEST(SoundTest, ImpactSoundsByBehaviorType)
{
    struct Case {
        int type;
        std::vector<int> ids;
    };
    // The lists shrink from the front: an attack has all three ids, magic drops 17, and a held
    // defence keeps just 19. A skill and the unknown type 0 give an empty list.
    for (const Case& c : {Case{Behavior::kTypeAttack, {17, 18, 19}}, Case{Behavior::kTypeMagic, {18, 19}},
                          Case{Behavior::kTypeDefence, {19}}, Case{Behavior::kTypeSkill, {}}, Case{0, {}}}) {
        EXPECT_EQ(Behavior::demageSoundsOf(c.type), c.ids) << "type " << c.type;
    }
}

TEST(SoundTest, ActionSoundsByCharacterAndBlock)
{
    struct Case {
        int index;
        int block;
        std::vector<int> ids;
    };
    // Each character has three consecutive ids starting at 20 + 3 * index, and the block decides
    // where in them the list begins. Character 9 starts at 20 + 27 = 47, so its attack gives 47 to
    // 49; character 4 starts at 32, and a skill takes the last of the three, 34. Indexes outside 0
    // to 9 give an empty list.
    for (const Case& c : {Case{0, Behavior::kTypeAttack, {20, 21, 22}}, Case{0, Behavior::kTypeMagic, {21, 22}},
                          Case{0, Behavior::kTypeSkill, {22}}, Case{0, Behavior::kTypeDefence, {}},
                          Case{9, Behavior::kTypeAttack, {47, 48, 49}}, Case{4, Behavior::kTypeSkill, {34}},
                          Case{10, Behavior::kTypeAttack, {}}, Case{-1, Behavior::kTypeMagic, {}}}) {
        EXPECT_EQ(Behavior::actionSoundsOf(c.index, c.block), c.ids) << "character " << c.index << " block " << c.block;
    }
}

} // namespace
} // namespace qv::test
