/*
 * Plays whole turns with the class controls under the real collision control, so a behavior has to
 * travel before it can land. Each test makes two fighters, adds their controls, sends a play and
 * runs frames until both finish codes are recorded or a reset cuts the turn short. Outcomes are
 * read from the shared record, and from the collision control's two lists, which must be empty
 * once a turn is over.
 */
#include "CharacterTestSupport.h"

#include "Scene/Stage/Battle/AttackBehavior.h"
#include "Scene/Stage/Battle/Behavior.h"
#include "Scene/Stage/Battle/CP_CharacterArcherControl.h"
#include "Scene/Stage/Battle/CP_CharacterRangerControl.h"
#include "Scene/Stage/Battle/CP_CharacterSorcererControl.h"
#include "Scene/Stage/Battle/CP_CharacterWarriorControl.h"
#include "Resource/Entity/Entities/AnimationEntity.h"

namespace qv::test {

namespace {

using C = CP_CharacterControl;

// Whole turns: the behaviors fly under the collision control until both sides have finished.
class CharacterFlightTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        // addProcesses reads this flag to choose between the real collision control and a
        // recorder, so it has to be set before the processes are added.
        realFlight = true;
    }

    // Looks at every code since the record was last cleared. Finish codes left from an earlier
    // turn would make it true at once, so a loop over turns must clear the record first.
    bool bothFinished() const
    {
        return record->countOf(record->matchCodes, C::kCodeLeftActionFinish) > 0 &&
               record->countOf(record->matchCodes, C::kCodeRightActionFinish) > 0;
    }
    // Needs the real collision control: flight is only assigned when realFlight is set.
    bool nothingInFlight() const { return flight->getMyBehaviors().empty() && flight->getOtherBehaviors().empty(); }
};

TEST_F(CharacterFlightTest, EveryPairOfPlaysFlyArrivesAndFinishesBothSides)
{
    makeFighters("IronWarrior", "ShadowRanger");
    // A failed ASSERT inside makeFighters only leaves that function. This stops the test before it
    // reads fighter data that may be missing.
    ASSERT_FALSE(HasFatalFailure());
    addControls<CP_CharacterWarriorControl, CP_CharacterRangerControl>();
    struct Case {
        int leftType, rightType;
        int hitsOnRight, hitsOnLeft;   // damage reports
        float onRight, onLeft;         // their sum
    };
    const float lp = static_cast<float>(leftData->demage.physical);
    const float lm = static_cast<float>(leftData->demage.magic);
    const float rp = static_cast<float>(rightData->demage.physical);
    const float rs = static_cast<float>(rightData->demage.skill);
    const float rm = static_cast<float>(rightData->demage.magic);
    const float ls = static_cast<float>(leftData->demage.skill);
    // Row {4, 2}: the Warrior's skill acts as an attack and beats magic, so the right takes one
    // report of ls and the left none. Count and sum are separate because a counter reports 0: {3,
    // 1} expects one report with sum 0, {0, 3} expects no report.
    const Case cases[] = {
        {1, 1, 1, 1, lp, rp},
        {1, 2, 1, 0, lp, 0},
        {1, 3, 0, 1, 0, 0},      // stopped: the defence reaches the attacker with 0
        {2, 3, 1, 0, lm, 0},
        {3, 3, 0, 0, 0, 0},
        {0, 1, 0, 1, 0, rp},
        {3, 4, 0, 1, 0, rs},     // the Ranger's skill pierces the defence
        {3, 1, 1, 0, 0, 0},      // the counter: the defence reaches the attacker with 0
        {2, 2, 1, 1, lm, rm},
        {4, 4, 1, 1, ls, rs},
        {4, 2, 1, 0, ls, 0},
        {0, 3, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left plays " << c.leftType << ", right plays " << c.rightType);
        // The old turn is cleared before the record is, so codes sent while clearing do not count
        // for the new one.
        sendToCharacters(C::kCodeNextTurn);
        *record = BattleRecord{};
        play(c.leftType, c.rightType);
        ASSERT_TRUE(game->runUntil([this] { return bothFinished(); }, 6 * kFramesPerSecond))
            << record->matchCodes.size() << " codes";
        // One more second after both sides finished, so that a late hit or a second finish code
        // would show in the exact counts below.
        game->stepFrames(kFramesPerSecond);
        float onRight = 0, onLeft = 0;
        for (float v : demagesOn(rightAvata)) {
            onRight += v;
        }
        for (float v : demagesOn(leftAvata)) {
            onLeft += v;
        }
        EXPECT_EQ(demagesOn(rightAvata).size(), static_cast<size_t>(c.hitsOnRight));
        EXPECT_EQ(demagesOn(leftAvata).size(), static_cast<size_t>(c.hitsOnLeft));
        // Exact float comparison holds here: a side gets at most one report, and adding it to 0
        // does not round.
        EXPECT_EQ(onRight, c.onRight);
        EXPECT_EQ(onLeft, c.onLeft);
        EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeLeftActionFinish), 1);
        EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeRightActionFinish), 1);
        EXPECT_TRUE(nothingInFlight());
    }
}

TEST_F(CharacterFlightTest, ArcherVolleyLandsEveryArrowThenFinishes)
{
    makeFighters("SwiftArcher", "IronWarrior");
    ASSERT_FALSE(HasFatalFailure());
    addControls<CP_CharacterArcherControl, CP_CharacterWarriorControl>();
    const int arrows = leftData->effects.getData("skill")->attackCount;
    play(C::kBlockSkill, C::kBlockNone);
    ASSERT_TRUE(game->runUntil([this] { return bothFinished(); }, 10 * kFramesPerSecond))
        << demagesOn(rightAvata).size() << " arrows arrived";
    // Checks number and size together: an attackCount of 3 would need three reports, each with the
    // full skill damage, not a share of it.
    EXPECT_EQ(demagesOn(rightAvata), std::vector<float>(arrows, static_cast<float>(leftData->demage.skill)));
    EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeLeftActionFinish), 1);
}

TEST_F(CharacterFlightTest, ResetDuringAnArcherVolleyStopsTheArrow)
{
    makeFighters("SwiftArcher", "IronWarrior");
    ASSERT_FALSE(HasFatalFailure());
    addControls<CP_CharacterArcherControl, CP_CharacterWarriorControl>();
    play(C::kBlockSkill, C::kBlockNone);
    const int arrows = left->getSkillCounter();
    ASSERT_GT(arrows, 0);
    // The reference keeps the behavior alive past the reset, so its state can still be read.
    const gfx::RefPtr<Behavior> arrow(left->getCurrentBehavior());
    // The second arrow is on its way.
    ASSERT_TRUE(game->runUntil([&] { return left->getSkillCounter() < arrows && !flight->getMyBehaviors().empty(); },
                               6 * kFramesPerSecond));
    sendToCharacters(C::kCodeReset);
    EXPECT_TRUE(arrow->isRetired());
    game->stepFrames(2);
    EXPECT_TRUE(nothingInFlight());
    const auto* shot = static_cast<AttackBehavior*>(arrow.get());
    const gfx::Point at = shot->getProjectile() != nullptr ? shot->getProjectile()->getPosition() : gfx::Point{};
    // Taken after the reset, because the first arrow may already have reported. Only growth from
    // here on is wrong.
    const size_t reports = record->demages.size();
    game->stepFrames(kFramesPerSecond);
    if (shot->getProjectile() != nullptr) {
        EXPECT_EQ(shot->getProjectile()->getPosition().x, at.x);
    }
    EXPECT_EQ(record->demages.size(), reports);
    // A volley cut off by a reset does not report its action as finished.
    EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeLeftActionFinish), 0);
}

TEST_F(CharacterFlightTest, ResetDuringAReflectionStopsTheTurnedBehavior)
{
    makeFighters("IronWarrior", "MirrorSorcerer");
    ASSERT_FALSE(HasFatalFailure());
    addControls<CP_CharacterWarriorControl, CP_CharacterSorcererControl>();
    play(C::kBlockAttack, C::kBlockSkill);
    const gfx::RefPtr<Behavior> attack(left->getCurrentBehavior());
    // The turn is visible as a change of owner: the left's attack now belongs to the right
    // control. The cast makes both sides of the comparison the same base pointer.
    ASSERT_TRUE(game->runUntil([&] { return attack->getOwner() == static_cast<BehaviorOwner*>(right); },
                               6 * kFramesPerSecond));
    EXPECT_FALSE(flight->getOtherBehaviors().empty());
    sendToCharacters(C::kCodeReset);
    EXPECT_TRUE(attack->isRetired());
    const size_t reports = record->demages.size();
    game->stepFrames(kFramesPerSecond);
    EXPECT_TRUE(nothingInFlight());
    // The turned attack was heading for the left fighter, so a report there would mean it flew on
    // after the reset.
    EXPECT_TRUE(demagesOn(leftAvata).empty());
    EXPECT_EQ(record->demages.size(), reports);
}

} // namespace

} // namespace qv::test
