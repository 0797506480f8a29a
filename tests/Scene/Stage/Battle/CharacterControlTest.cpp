#include "CharacterTestSupport.h"

#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Entities/TimeLine.h"
#include "Scene/Stage/Battle/AttackBehavior.h"
#include "Scene/Stage/Battle/Behavior.h"
#include "Scene/Stage/Battle/CP_CharacterControl.h"

namespace qv::test {

namespace {

using C = CP_CharacterControl;

// A fighter whose skill is a plain shot of its skill entities, so the base control's clash
// rules are seen without any class mechanics.
class PlainFighter : public CP_CharacterControl {
public:
    using CP_CharacterControl::CP_CharacterControl;

    void requestSkill() override
    {
        launchBehavior(
            AttackBehavior::create(otherAvata, this, skillMain.get(), skillSuccess.get(), attackDefence.get(), direction),
            getCurrentDemage());
    }
};

// The left fighter's skill is a plain physical one; the right one's passes defences.
constexpr const char* kLeftName = "IronWarrior";
constexpr const char* kRightName = "ShadowRanger";

TEST(CharacterActionCheck, DecidesWhoLands)
{
    constexpr int kPass = 3;   // a skill that passes defences
    struct Case {
        int myCode, otherCode, myType, otherType, myPass, otherPass;
        bool lands;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 0, 0, true},    // attack against attack
        {1, 2, 1, 2, 0, 0, true},    // attack beats magic
        {1, 3, 1, 3, 0, 0, false},   // a defence stops an attack
        {1, 0, 1, 0, 0, 0, true},    // attack against nothing
        {1, 3, 4, 3, kPass, 0, true},    // a piercing skill passes the defence
        {1, 3, 1, 3, kPass, 0, false},   // the pass belongs to the skill, not to a plain attack
        {1, 3, 4, 3, 0, 0, false},       // a skill without the pass is stopped
        {2, 1, 2, 1, 0, 0, false},   // magic loses to attack
        {2, 3, 2, 3, 0, 0, true},    // magic passes a defence
        {2, 2, 2, 2, 0, 0, true},
        {2, 0, 2, 0, 0, 0, true},
        {3, 1, 3, 1, 0, 0, true},    // a defence against an attack holds
        {3, 1, 3, 4, 0, kPass, false},   // but not against a piercing skill
        {3, 1, 3, 4, 0, 0, true},
        {3, 2, 3, 2, 0, 0, false},
        {3, 3, 3, 3, 0, 0, false},
        {3, 0, 3, 0, 0, 0, false},
        {0, 1, 0, 1, 0, 0, false},   // no action never lands
        {5, 1, 5, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(C::actionLands(c.myCode, c.otherCode, c.myType, c.otherType, c.myPass, c.otherPass), c.lands)
            << "codes " << c.myCode << "/" << c.otherCode << " types " << c.myType << "/" << c.otherType
            << " passes " << c.myPass << "/" << c.otherPass;
    }
}

class CharacterClashTest : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        makeFighters(kLeftName, kRightName);
        if (HasFatalFailure()) {
            return;
        }
        addControls<PlainFighter, PlainFighter>();
    }

    // The damage `data` deals with a block of `type`.
    static float demageOf(const AvataDataInfoCopy& data, int type)
    {
        switch (type) {
        case C::kBlockAttack:
            return static_cast<float>(data.demage.physical);
        case C::kBlockMagic:
            return static_cast<float>(data.demage.magic);
        case C::kBlockSkill:
            return static_cast<float>(data.demage.skill);
        default:
            return 0.0f;
        }
    }
};

TEST_F(CharacterClashTest, EachPairOfPlaysLandsDamagesAndCounters)
{
    // `hitRight` / `hitLeft`: the reports on that side, 'd' the attacker's damage, '0' a zero
    // report, '-' none. Breaks: blocks the defender's counter takes from the attacker's bar.
    struct Case {
        int leftType, rightType;
        bool leftLands, rightLands;
        char hitRight, hitLeft;
        int breaksOfRightBar, breaksOfLeftBar;
        int shakes, bloods;
    };
    const Case cases[] = {
        {1, 1, true, true, 'd', 'd', 0, 0, 2, 1},
        {1, 2, true, false, 'd', '-', 0, 0, 1, 0},
        {2, 1, false, true, '-', 'd', 0, 0, 1, 1},
        {1, 3, false, true, '-', '0', 0, 1, 0, 0},   // the attack is stopped and countered
        {3, 1, true, false, '0', '-', 1, 0, 0, 0},
        {2, 3, true, false, 'd', '-', 0, 0, 0, 0},   // magic passes the defence
        {3, 2, false, true, '-', 'd', 0, 0, 0, 1},
        {3, 3, false, false, '-', '-', 0, 0, 0, 0},
        {2, 2, true, true, 'd', 'd', 0, 0, 0, 1},
        {4, 3, false, true, '-', '0', 0, 1, 0, 0},   // a skill without the pass is stopped
        {3, 4, false, true, '-', 'd', 1, 0, 1, 1},   // the piercing skill hits, the counter still runs
        {1, 4, true, true, 'd', 'd', 0, 0, 2, 1},
        {0, 1, false, true, '-', 'd', 0, 0, 1, 1},
        {0, 3, false, false, '-', '-', 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left plays " << c.leftType << ", right plays " << c.rightType);
        *record = BattleRecord{};
        sendToCharacters(C::kCodeNextTurn);
        play(c.leftType, c.rightType);
        EXPECT_EQ(left->isLands(), c.leftLands);
        EXPECT_EQ(right->isLands(), c.rightLands);
        ASSERT_EQ(record->flights.size(), static_cast<size_t>((c.leftType != 0) + (c.rightType != 0)));
        for (CP_CharacterControl* side : {left, right}) {
            if (side->getCurrentBehavior() != nullptr) {
                arrive(side);
            }
        }
        game->stepFrame();
        auto expected = [](char hit, const AvataDataInfoCopy& attacker, int type) {
            if (hit == '-') {
                return std::vector<float>{};
            }
            return std::vector<float>{hit == '0' ? 0.0f : demageOf(attacker, type)};
        };
        EXPECT_EQ(demagesOn(rightAvata), expected(c.hitRight, *leftData, c.leftType));
        EXPECT_EQ(demagesOn(leftAvata), expected(c.hitLeft, *rightData, c.rightType));
        EXPECT_EQ(record->countOf(record->otherBarCodes, C::kCodeDefenceBreakFromLeft), c.breaksOfRightBar);
        EXPECT_EQ(record->countOf(record->myBarCodes, C::kCodeDefenceBreakFromRight), c.breaksOfLeftBar);
        EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeScreenShake), c.shakes);
        EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeScreenBlood), c.bloods);
    }
}

TEST_F(CharacterClashTest, DamageReportNamesBothSidesAndTheAttackersPlay)
{
    play(C::kBlockSkill, C::kBlockMagic);
    arrive(left);
    ASSERT_EQ(record->demages.size(), 1u);
    const DemageReport& report = record->demages.front();
    EXPECT_EQ(report.avata, rightAvata);
    EXPECT_EQ(report.otherAvata, leftAvata);
    EXPECT_EQ(report.demage, static_cast<float>(leftData->demage.skill));
    EXPECT_EQ(report.actionCode, C::kBlockAttack);   // the skill acts as a physical attack
    EXPECT_EQ(report.blockType, C::kBlockSkill);
}

TEST_F(CharacterClashTest, SideWithoutActionFinishesWhenTheDefenceArrives)
{
    play(C::kBlockNone, C::kBlockDefence);
    EXPECT_EQ(left->getCurrentBehavior(), nullptr);
    arrive(right);
    EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeLeftActionFinish), 1);
    EXPECT_TRUE(record->demages.empty());
}

TEST_F(CharacterClashTest, NextTurnAndResetClearTheTurnAndRetireTheBehavior)
{
    for (int code : {C::kCodeNextTurn, C::kCodeReset}) {
        SCOPED_TRACE(code);
        play(C::kBlockAttack, C::kBlockMagic);
        const gfx::RefPtr<Behavior> flying(left->getCurrentBehavior());
        ASSERT_TRUE(flying);
        ASSERT_TRUE(left->isLands());
        sendToCharacters(code);
        EXPECT_EQ(left->getCurrentBehavior(), nullptr);
        EXPECT_TRUE(flying->isRetired());
        EXPECT_FALSE(left->isLands());
        EXPECT_EQ(left->getMyBlockType(), 0);
        EXPECT_EQ(left->getMyActionCode(), 0);
        EXPECT_EQ(left->getOtherActionCode(), 0);
        EXPECT_TRUE(left->getCurrentAnimationName().empty());
    }
}

TEST_F(CharacterClashTest, EachSideAnswersTheSkillCheckWithItsOwnCode)
{
    sendToCharacters(C::kCodeSkillCheck);
    game->stepFrame();
    EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeLeftSkillFinish), 1);
    EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeRightSkillFinish), 1);
}

TEST_F(CharacterClashTest, SidesFightInOppositeDirections)
{
    EXPECT_TRUE(left->isLeft());
    EXPECT_EQ(left->getDirection().x, 1.0f);
    EXPECT_FALSE(right->isLeft());
    EXPECT_EQ(right->getDirection().x, -1.0f);
}

TEST_F(CharacterClashTest, EffectAnimationsLoadIntoTheirSets)
{
    for (CP_CharacterControl* side : {left, right}) {
        EXPECT_NE(side->getAttackMain(), nullptr);
        EXPECT_NE(side->getAttackSuccess(), nullptr);
        EXPECT_NE(side->getAttackDefence(), nullptr);
        EXPECT_NE(side->getMagicMain(), nullptr);
        EXPECT_NE(side->getMagicSuccess(), nullptr);
        EXPECT_NE(side->getDefenceMain(), nullptr);
        EXPECT_NE(side->getDefenceSuccess(), nullptr);
        EXPECT_NE(side->getSkillMain(), nullptr);
    }
}

TEST_F(CharacterClashTest, LightEffectsDrawAdditively)
{
    // The first picture of a frame of `effect`.
    auto blendOf = [](AnimationEntity* effect) {
        auto* picture = static_cast<NormalEntity*>(effect->getTimeLine(0)->getData(0));
        return picture->getSprite()->getBlendMode();
    };
    // The Ranger's bolt is a solid picture; its hit is light.
    EXPECT_EQ(blendOf(right->getAttackMain()), gfx::BlendMode::Alpha);
    EXPECT_EQ(blendOf(right->getAttackSuccess()), gfx::BlendMode::Additive);
    EXPECT_EQ(blendOf(right->getMagicMain()), gfx::BlendMode::Additive);
}

TEST_F(CharacterClashTest, BodyAnimationRequestsWaitForIdle)
{
    left->clearCurrentAnimationName();
    left->setAnimation("attack", nullptr);
    EXPECT_EQ(left->getCurrentAnimationName(), "attack");
    left->setAnimation("magic", nullptr);   // dropped: the attack plays
    EXPECT_EQ(left->getCurrentAnimationName(), "attack");
    EXPECT_EQ(leftAvata->getCurrentAnimation(), leftAvata->getAnimation("attack"));
    left->requestIdle();
    EXPECT_EQ(left->getCurrentAnimationName(), "idle");
    left->setAnimation("magic", nullptr);
    EXPECT_EQ(left->getCurrentAnimationName(), "magic");
}

TEST_F(CharacterClashTest, HitWhileMyActionFailsFinishesItWhenTheHitEnds)
{
    play(C::kBlockMagic, C::kBlockAttack);
    ASSERT_FALSE(left->isLands());
    arrive(right);
    EXPECT_EQ(left->getCurrentAnimationName(), "hit");
    ASSERT_TRUE(game->runUntil([this] { return record->countOf(record->matchCodes, C::kCodeLeftActionFinish) > 0; },
                               3 * kFramesPerSecond));
    EXPECT_EQ(record->countOf(record->matchCodes, C::kCodeLeftActionFinish), 1);
    EXPECT_EQ(left->getCurrentAnimationName(), "idle");
}

} // namespace

} // namespace qv::test
