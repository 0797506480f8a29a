// The collision control moves every behavior in flight once a frame and hands one that arrives
// to both character controls; a behavior its owner lets go is never updated again and is not
// freed under the walk.
#include "BattleTestSupport.h"

#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/Behavior.h"
#include "Scene/Stage/Battle/CharacterSide.h"

#include <memory>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// What the controls heard, shared because the registry may end them before a test looks.
struct Arrivals {
    struct Arrival {
        std::string heard;          // "mine" (reciverMyBehavior) or "other's" (reciverOtherBehavior)
        CP_CharacterControl* by;    // the control that heard it
        Behavior* behavior;
        CP_CharacterControl* side;  // the control passed along
    };
    std::vector<Arrival> heard;
    std::function<void(Behavior*)> onArrival;   // runs when the owner hears of its behavior
};

// A plain control that records the arrivals it is handed instead of acting on them.
class ArrivalControl : public CP_CharacterControl {
public:
    ArrivalControl(AvataEntity* myAvata, AvataEntity* otherAvata, const AvataDataInfoCopy& myData,
                   const AvataDataInfoCopy& otherData)
        : CP_CharacterControl(myAvata, otherAvata, myData, otherData)
    {
    }

    void reciverMyBehavior(Behavior* behavior, CP_CharacterControl* other) override
    {
        arrivals->heard.push_back({"mine", this, behavior, other});
        if (arrivals->onArrival) {
            arrivals->onArrival(behavior);
        }
    }
    // Skills make no behaviors of their own here.
    void requestSkill() override {}
    void reciverOtherBehavior(Behavior* behavior, CP_CharacterControl* attacker) override
    {
        arrivals->heard.push_back({"other's", this, behavior, attacker});
    }

    std::shared_ptr<Arrivals> arrivals;
};

// A behavior that arrives after a set number of updates and counts them.
class CountingBehavior : public Behavior {
public:
    CountingBehavior(AvataEntity* target, BehaviorOwner* owner, gfx::Point direction, int flightFrames)
        : Behavior(target, owner, direction), flightFrames(flightFrames)
    {
    }

    bool updateBehavior(float) override { return ++updates >= flightFrames; }

    const int flightFrames;
    int updates = 0;
};

class FXCollusionControlTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        startBattle(battleOf("MirrorSorcerer", "SwiftArcher"));
        if (HasFatalFailure()) {
            return;
        }
        startFight([this](bool left, AvataEntity* mine, AvataEntity* other, const AvataDataInfoCopy& myData,
                          const AvataDataInfoCopy& otherData) -> CP_CharacterControl* {
            ArrivalControl* control = left ? static_cast<ArrivalControl*>(new CharacterSide<ArrivalControl, true>(
                                                 mine, other, myData, otherData))
                                           : new CharacterSide<ArrivalControl, false>(mine, other, myData, otherData);
            control->arrivals = arrivals;
            return control;
        });
    }

    // A behavior of `owner`'s side, held by the returned reference (the owner's).
    gfx::RefPtr<CountingBehavior> launch(CP_CharacterControl* owner, int flightFrames)
    {
        CP_CharacterControl* target = owner == myControl ? otherControl : myControl;
        return gfx::RefPtr<CountingBehavior>::adopt(
            new CountingBehavior(target->getMyAvata(), owner, owner->getDirection(), flightFrames));
    }
    void fly(CP_CharacterControl* owner, Behavior* behavior)
    {
        collusion->addBehavior(owner->getMyAvata(), behavior);
    }

    std::shared_ptr<Arrivals> arrivals = std::make_shared<Arrivals>();
};

TEST_F(FXCollusionControlTest, AnArrivedBehaviorIsHandedToItsOwnerAndToTheOtherSideOnce)
{
    struct Case {
        const char* name;
        bool playersBehavior;
    };
    for (const Case& c : {Case{"the player's behavior", true}, Case{"the opponent's behavior", false}}) {
        SCOPED_TRACE(c.name);
        arrivals->heard.clear();
        CP_CharacterControl* owner = c.playersBehavior ? myControl : otherControl;
        CP_CharacterControl* other = c.playersBehavior ? otherControl : myControl;
        auto behavior = launch(owner, 5);
        fly(owner, behavior.get());
        EXPECT_EQ((c.playersBehavior ? collusion->getMyBehaviors() : collusion->getOtherBehaviors()).size(), 1u);
        game->stepFrames(4);
        EXPECT_TRUE(arrivals->heard.empty()) << "still in flight";
        game->stepFrames(3);
        ASSERT_EQ(arrivals->heard.size(), 2u);
        EXPECT_EQ(arrivals->heard[0].heard, "mine");
        EXPECT_EQ(arrivals->heard[0].by, owner);
        EXPECT_EQ(arrivals->heard[0].behavior, behavior.get());
        EXPECT_EQ(arrivals->heard[0].side, other);
        EXPECT_EQ(arrivals->heard[1].heard, "other's");
        EXPECT_EQ(arrivals->heard[1].by, other);
        EXPECT_EQ(arrivals->heard[1].side, owner);
        EXPECT_EQ(behavior->updates, 5) << "not updated after it arrived";
        EXPECT_TRUE(collusion->getMyBehaviors().empty());
        EXPECT_TRUE(collusion->getOtherBehaviors().empty());
    }
}

TEST_F(FXCollusionControlTest, OnlyTheTwoFightersBehaviorsFlyAndEachOnlyOnce)
{
    auto behavior = launch(myControl, 1000);
    collusion->addBehavior(nullptr, behavior.get());
    // An avatar of neither side (one the board's tests would call a stranger) is ignored.
    gfx::RefPtr<gfx::Node> stranger(AvataEntity::create(const_cast<AvataDataInfoCopy*>(battle->getMyData())));
    collusion->addBehavior(static_cast<AvataEntity*>(stranger.get()), behavior.get());
    EXPECT_TRUE(collusion->getMyBehaviors().empty());
    EXPECT_TRUE(collusion->getOtherBehaviors().empty());

    fly(myControl, behavior.get());
    fly(myControl, behavior.get());
    fly(otherControl, behavior.get());
    game->stepFrames(3);
    EXPECT_EQ(behavior->updates, 3) << "a behavior in flight registered again still moves once a frame";
}

TEST_F(FXCollusionControlTest, ABehaviorLetGoInFlightIsNeverUpdatedAgainNorFreedUnderTheWalk)
{
    auto behavior = launch(otherControl, 1000);
    Behavior* flying = behavior.get();
    fly(otherControl, flying);
    game->stepFrames(2);
    const int updates = behavior->updates;
    ASSERT_GT(updates, 0);
    // The owner lets it go at a next turn or a reset: it retires it and drops its reference.
    behavior->retire();
    gfx::RefPtr<CountingBehavior> watch = behavior;
    behavior.reset();
    game->stepFrames(3);
    EXPECT_EQ(watch->updates, updates);
    EXPECT_TRUE(collusion->getOtherBehaviors().empty());
    EXPECT_TRUE(arrivals->heard.empty());

    // The owner's delete may also take it out at once.
    auto second = launch(myControl, 1000);
    fly(myControl, second.get());
    collusion->removeBehavior(second.get());
    EXPECT_TRUE(collusion->getMyBehaviors().empty());
    game->stepFrames(2);
    EXPECT_EQ(second->updates, 0);
}

TEST_F(FXCollusionControlTest, ABehaviorRegisteredDuringTheWalkMovesFromTheNextFrame)
{
    auto first = launch(myControl, 1);
    auto relaunched = launch(myControl, 1000);
    arrivals->onArrival = [&](Behavior* arrived) {
        if (arrived == first.get()) {
            fly(myControl, relaunched.get());
        }
    };
    fly(myControl, first.get());
    game->stepFrame();
    ASSERT_FALSE(arrivals->heard.empty());
    EXPECT_EQ(relaunched->updates, 0);
    game->stepFrame();
    EXPECT_EQ(relaunched->updates, 1);
    arrivals->onArrival = nullptr;
}

} // namespace
} // namespace qv::test
