/*
 * Drives the engine's actions frame by frame and checks what they do to a node, when their
 * callbacks fire and who stays alive meanwhile. The fixture supplies a node that has been entered,
 * since actions advance only on a running node. A case starts an action with runAction and then
 * steps the director, so time passes in exact, chosen amounts and a result can be worked out by
 * hand: at the usual step of 1/60 s, half a second is 30 frames. Cases with nodes of their own
 * have to enter, exit and clean them up themselves where the fixture doesn't do it.
 */
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/EaseElastic.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/JumpBy.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/Repeat.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Show.h"
#include "Engine/Actions/Spawn.h"
#include "Engine/Actions/TintTo.h"
#include "Engine/Nodes/Node.h"
#include "EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace gfx {
namespace {

using test::EngineTest;

// A node standing in for the game's entities: it overrides every setter the actions use and
// records the last value each one received.
class EntityLikeNode : public Node {
public:
    using Node::setPosition;
    using Node::setScale;

    static EntityLikeNode* create()
    {
        auto* node = new EntityLikeNode();
        // Hands the first reference to the autorelease mechanism, so a caller that wants the node
        // beyond the current frame must take a reference of its own, as the fixture does with
        // keep.
        node->autorelease();
        return node;
    }

    void setPosition(const Point& position) override
    {
        // Each override notes its name and then passes the value on to Node. The node thus really
        // changes, and the same class serves the cases that read values and the one that checks
        // which setters were called.
        seen.push_back("position");
        Node::setPosition(position);
    }
    void setScale(float scaleX, float scaleY) override
    {
        seen.push_back("scale");
        Node::setScale(scaleX, scaleY);
    }
    void setRotation(float degrees) override
    {
        seen.push_back("rotation");
        Node::setRotation(degrees);
    }
    void setOpacity(std::uint8_t opacity) override
    {
        seen.push_back("opacity");
        Node::setOpacity(opacity);
    }
    void setColor(const Color3B& color) override
    {
        seen.push_back("color");
        Node::setColor(color);
    }
    void setVisible(bool visible) override
    {
        seen.push_back("visible");
        Node::setVisible(visible);
    }

    std::vector<std::string> seen;

private:
    EntityLikeNode() = default;
};

// A node that reports when it is freed.
class Probe : public Node {
public:
    // The flag belongs to the test and is written from the destructor, so it has to be declared
    // before anything that may hold the last reference to the node.
    explicit Probe(bool* freed) : mFreed(freed) {}
    ~Probe() override { *mFreed = true; }

private:
    bool* mFreed;
};

class ActionTest : public EngineTest {
protected:
    ActionTest()
    {
        node = EntityLikeNode::create();
        // Entering by hand stands in for being part of a running scene. Without it the actions
        // would be held and every timed check would see the starting values.
        node->onEnter();
        keep.reset(node);
    }
    ~ActionTest() override
    {
        // Runs before the members are destroyed, so keep still holds the node. Cleaning up removes
        // actions that are still running, which matters because a running action holds a reference
        // to its node and an endless one would hold it for good.
        node->onExit();
        node->cleanup();
    }

    // The plain pointer gives access to the derived class, while keep is what owns the node. Both
    // refer to the same object.
    EntityLikeNode* node;
    RefPtr<Node> keep;
};

// --- Values at chosen times ------------------------------------------------------------------

struct ValueCase {
    // Also becomes part of the test's name, so it must be unique within the list and made of
    // letters, digits and underscores.
    const char* name;
    // Runs before the action starts, because actions such as MoveBy or FadeIn take their starting
    // value from the node.
    std::function<void(Node*)> prepare;
    // A function instead of a finished action: the list of cases is built when the tests are
    // registered, before a fixture exists, and each run needs a fresh action.
    std::function<Action*()> make;
    std::function<float(const Node*)> read;
    std::vector<std::pair<int, float>> framesAndValues; // frames of 1/60 s since the start
};

// Found by GoogleTest through the type's namespace, so a failing case is shown by its name and not
// as raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

class ActionValueTest : public ActionTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ActionValueTest, TakesTheExpectedValueAtEachTime)
{
    const ValueCase& c = GetParam();
    c.prepare(node);
    node->runAction(c.make());
    int done = 0;
    for (const auto& [frames, expected] : c.framesAndValues) {
        // The table counts frames from the start, so only the difference is stepped: 0, 15, 30,
        // 60, 90 become steps of 0, 15, 15, 30 and 30. Entries must therefore be in rising order.
        stepFrames(frames - done);
        done = frames;
        EXPECT_NEAR(c.read(node), expected, 1e-3) << "after " << frames << " frames";
    }
}

const auto nothing = [](Node*) {};
const auto x = [](const Node* n) { return n->getPosition().x; };
const auto y = [](const Node* n) { return n->getPosition().y; };

// The values follow from straight interpolation unless a case says otherwise. MoveTo from 20 to 80
// is at 20 + 60 × 0.25 = 35 after 15 frames. A jump follows a parabola, 4 × 30 × 0.25 × 0.75 =
// 22.5 at a quarter of the time. ScaleBy multiplies, so 2 becomes 3. FadeIn starts at the present
// 25, giving 25 + 230 / 2 = 140. Colour and opacity are rounded, not cut: 127.5 gives 128 and
// 63.75 gives 64. RotateTo turns through the full 1080 degrees, though that ends at the same
// heading.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionValueTest,
    ::testing::Values(
        ValueCase{"MoveTo", [](Node* n) { n->setPosition(20, 0); },
                  [] { return MoveTo::create(1, Point(80, 0)); }, x, {{0, 20}, {15, 35}, {30, 50}, {60, 80}, {90, 80}}},
        ValueCase{"MoveBy", [](Node* n) { n->setPosition(0, 100); },
                  [] { return MoveBy::create(0.5f, Point(0, -60)); }, y, {{15, 70}, {30, 40}}},
        ValueCase{"JumpByPeaksHalfwayAndLandsOnTheLine", nothing,
                  [] { return JumpBy::create(1, Point(20, 0), 30, 1); }, y, {{15, 22.5f}, {30, 30}, {60, 0}}},
        ValueCase{"JumpByAlongX", nothing, [] { return JumpBy::create(1, Point(-24, 0), 30, 1); }, x,
                  {{30, -12}, {60, -24}}},
        ValueCase{"JumpByTwice", nothing, [] { return JumpBy::create(1, Point(0, 0), 10, 2); }, y,
                  {{15, 10}, {30, 0}, {45, 10}}},
        ValueCase{"ScaleToX", [](Node* n) { n->setScale(3); }, [] { return ScaleTo::create(0.5f, 1); },
                  [](const Node* n) { return n->getScaleX(); }, {{15, 2}, {30, 1}}},
        ValueCase{"ScaleToYApart", nothing, [] { return ScaleTo::create(0.5f, 1, 0.95f); },
                  [](const Node* n) { return n->getScaleY(); }, {{15, 0.975f}, {30, 0.95f}}},
        ValueCase{"ScaleBy", [](Node* n) { n->setScale(2); }, [] { return ScaleBy::create(1, 1.5f); },
                  [](const Node* n) { return n->getScaleX(); }, {{30, 2.5f}, {60, 3}}},
        ValueCase{"FadeInStartsFromTheCurrentOpacity", [](Node* n) { n->setOpacity(25); },
                  [] { return FadeIn::create(0.5f); }, [](const Node* n) { return float(n->getOpacity()); },
                  {{15, 140}, {30, 255}}},
        ValueCase{"FadeOut", nothing, [] { return FadeOut::create(2); },
                  [](const Node* n) { return float(n->getOpacity()); }, {{90, 64}, {120, 0}}},
        ValueCase{"FadeTo", nothing, [] { return FadeTo::create(1, 55); },
                  [](const Node* n) { return float(n->getOpacity()); }, {{30, 155}, {60, 55}}},
        ValueCase{"RotateToGoesTheWholeWay", nothing, [] { return RotateTo::create(0.5f, 1080); },
                  [](const Node* n) { return n->getRotation(); }, {{15, 540}, {30, 1080}}},
        ValueCase{"RotateBy", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1, -30); },
                  [](const Node* n) { return n->getRotation(); }, {{30, -5}, {60, -20}}},
        ValueCase{"TintTo", [](Node* n) { n->setColor(Color3B::BLACK); },
                  [] { return TintTo::create(1, Color3B{255, 100, 0}); },
                  [](const Node* n) { return float(n->getColor().r); }, {{30, 128}, {60, 255}}},
        ValueCase{"ElasticInOutIsHalfwayAtHalfTime", nothing,
                  [] { return EaseElastic::create(MoveTo::create(1, Point(100, 0)), EaseElastic::Curve::InOut, 0.8f); },
                  x, {{30, 50}, {60, 100}}},
        ValueCase{"DelayThenShowInASequence", [](Node* n) { n->setVisible(false); },
                  [] { return Sequence::create({DelayTime::create(0.5f), Show::create()}); },
                  [](const Node* n) { return float(n->isVisible()); }, {{29, 0}, {30, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EaseElasticCurve, StartsAndEndsExactlyAndOvershoots)
{
    for (auto curve : {EaseElastic::Curve::In, EaseElastic::Curve::Out, EaseElastic::Curve::InOut}) {
        // Compared exactly, since an eased action can land precisely on its goal only if the curve
        // returns exactly 0 and 1 at the ends.
        EXPECT_EQ(EaseElastic::ease(curve, 0, 0.3), 0);
        EXPECT_EQ(EaseElastic::ease(curve, 1, 0.3), 1);
    }
    double highestOut = 0, lowestIn = 0;
    // Adding 0.01 over and over isn't exact and may miss 1, which does no harm here: the ends are
    // checked above and this loop only looks for the extremes in between.
    for (double t = 0; t <= 1; t += 0.01) {
        highestOut = std::max(highestOut, EaseElastic::ease(EaseElastic::Curve::Out, t, 0.1));
        lowestIn = std::min(lowestIn, EaseElastic::ease(EaseElastic::Curve::In, t, 0.1));
    }
    EXPECT_GT(highestOut, 1.1) << "out shoots past the goal";
    EXPECT_LT(lowestIn, -0.1) << "in winds up behind the start";
    EXPECT_NEAR(EaseElastic::ease(EaseElastic::Curve::InOut, 0.5, 0.8), 0.5, 1e-9);
}

TEST_F(ActionTest, ActionsGoThroughTheNodesOwnSetters)
{
    // The game's entities override these setters, and an action that wrote to the node's fields
    // directly would pass them by. The timed parts last 0.1 s, or six frames, so the ten frames
    // below finish them.
    node->runAction(Spawn::create({MoveTo::create(0.1f, Point(1, 1)), ScaleTo::create(0.1f, 2),
                                   RotateTo::create(0.1f, 5), FadeTo::create(0.1f, 7),
                                   TintTo::create(0.1f, Color3B::BLACK), Hide::create()}));
    stepFrames(10);
    for (const char* setter : {"position", "scale", "rotation", "opacity", "color", "visible"}) {
        EXPECT_NE(std::find(node->seen.begin(), node->seen.end(), setter), node->seen.end()) << setter;
    }
    EXPECT_EQ(node->getPosition(), Point(1, 1));
    EXPECT_FALSE(node->isVisible());
}

// --- Exact ends ----------------------------------------------------------------------------

struct EndCase {
    const char* name;
    float dt;
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class ActionEndTest : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEndTest, SequencesAndRepeatsEndExactlyOnTheirTargets)
{
    const float dt = GetParam().dt;
    // The shake ends where it began, at (3, 7), so the slide that follows starts from a known
    // point and the final position can be stated exactly.
    node->setPosition(3, 7);
    // The shake of a mark: five short moves, twice; then a slide, a turn and a fade.
    auto shake = [] {
        return Sequence::create({MoveTo::create(0.05f, Point(3, 11)), MoveTo::create(0.05f, Point(3, 3)),
                                 MoveTo::create(0.05f, Point(3, 9)), MoveTo::create(0.05f, Point(3, 5)),
                                 MoveTo::create(0.05f, Point(3, 7))});
    };
    // The chain lasts 2 × 0.25 + 0.3 + 0.2 + 0.1 + 0.13 = 1.23 s. That is about 74 frames at 1/60
    // s, 34 at 0.037 s, and a single one at 5 s, where every step has to start and finish within
    // the same frame.
    node->runAction(Sequence::create({Repeat::create(shake(), 2), MoveBy::create(0.3f, Point(0.1f, 0.2f)),
                                      RotateTo::create(0.2f, 33.3f), FadeTo::create(0.1f, 17),
                                      ScaleTo::create(0.13f, 0.7f, 1.3f)}));
    // The limit keeps the test from hanging if an action doesn't end; the count checked after the
    // loop then fails instead.
    for (int i = 0; i < 1000 && node->getNumberOfRunningActions() > 0; ++i) {
        director->mainLoop(dt);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The expected point is computed with the same float addition the move uses. Writing 3.1 and
    // 7.2 could differ in the last bit, and the comparison allows no tolerance.
    EXPECT_EQ(node->getPosition(), Point(3, 7) + Point(0.1f, 0.2f));
    EXPECT_EQ(node->getRotation(), 33.3f);
    EXPECT_EQ(node->getOpacity(), 17);
    EXPECT_EQ(node->getScaleX(), 0.7f);
    EXPECT_EQ(node->getScaleY(), 1.3f);
}

INSTANTIATE_TEST_SUITE_P(Steps, ActionEndTest,
                         ::testing::Values(EndCase{"SixtiethOfASecond", 1.0f / 60}, EndCase{"OddStep", 0.037f},
                                           EndCase{"OneFrameForEverything", 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, ThirtyFramesFinishAHalfSecondAction)
{
    node->runAction(MoveTo::create(0.5f, Point(10, 0)));
    // Thirty float steps of 1/60 s may add up to slightly less than 0.5. The action must still end
    // on the thirtieth frame and not need one more to make up the difference.
    stepFrames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Point(10, 0));
}

TEST_F(ActionTest, SpawnPartsEndOnTheirOwnTimeAndTheSequenceGoesOnAfterTheLongest)
{
    std::vector<std::string> order;
    node->runAction(Sequence::create({Spawn::create({MoveTo::create(0.1f, Point(5, 0)), ScaleTo::create(0.5f, 2)}),
                                      CallFunc::create([&] { order.push_back("after"); })}));
    // Six frames are 0.1 s, which ends the move but only a fifth of the scaling. The callback
    // waits for the longest part, at 6 + 24 = 30 frames.
    stepFrames(6);
    EXPECT_EQ(node->getPosition(), Point(5, 0));
    EXPECT_LT(node->getScaleX(), 2);
    EXPECT_TRUE(order.empty());
    stepFrames(24);
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(order, std::vector<std::string>{"after"});
}

// --- Callbacks -----------------------------------------------------------------------------

// A game object with members that callback actions call; it records calls and its deletion.
class Receiver : public Ref {
public:
    Receiver(std::vector<std::string>* log, bool* deleted) : mLog(log), mDeleted(deleted) {}
    ~Receiver() override { *mDeleted = true; }

    void plain() { mLog->push_back("plain"); }
    void withNode(Node* node) { mLog->push_back("node " + node->getName()); }
    // The pointer comes back just as it was given to CallFunc, so it must really point to a
    // std::string that is still alive when the callback runs.
    void withData(Node* node, void* data) { mLog->push_back("data " + node->getName() + " " + *static_cast<std::string*>(data)); }

private:
    std::vector<std::string>* mLog;
    bool* mDeleted;
};

TEST_F(ActionTest, CallbacksFireInOrderAndOnceEvenWhenOneFrameCoversThemAll)
{
    std::vector<std::string> log;
    // The text is captured by copy because the parameter is gone when the callback runs; the log
    // is captured by reference and outlives the steps.
    auto note = [&log](std::string text) { return CallFunc::create([&log, text] { log.push_back(text); }); };
    node->runAction(Sequence::create({note("a"), DelayTime::create(0.1f), note("b"), note("c"),
                                      Repeat::create(Sequence::create({DelayTime::create(0.05f), note("r")}), 3),
                                      note("end")}));
    // One frame of ten seconds covers the whole 0.1 + 3 × 0.05 = 0.25 s, so the steps have to run
    // in order inside it. The ordinary frames after it show that nothing fires a second time.
    stepFrames(1, 10.0f);
    stepFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "r", "r", "r", "end"}));
}

TEST_F(ActionTest, CallbacksFireOnTimeFrameByFrame)
{
    std::vector<std::string> log;
    node->runAction(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { log.push_back("first"); }),
                                      DelayTime::create(0.25f), CallFunc::create([&] { log.push_back("second"); })}));
    // A delay of 0.25 s is 15 frames. Stopping one short and then taking one more shows that each
    // callback comes neither early nor late.
    stepFrames(14);
    EXPECT_TRUE(log.empty());
    stepFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    stepFrames(14);
    EXPECT_EQ(log.size(), 1u);
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ActionTest, TheThreeCallbackFormsReachTheirObjectWhichStaysAliveWhilePending)
{
    std::vector<std::string> log;
    bool deleted = false;
    auto* receiver = new Receiver(&log, &deleted);
    std::string data = "move";
    node->setName("block");
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create(receiver, &Receiver::plain),
                                      CallFunc::create(receiver, &Receiver::withNode),
                                      CallFunc::create(receiver, &Receiver::withData, &data)}));
    // Gives up the reference that came with new. What keeps the object alive from here on are the
    // references held by the callback actions bound to it.
    receiver->dropReference(); // the game drops its object while the callbacks are pending
    EXPECT_FALSE(deleted);

    stepFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"plain", "node block", "data block move"}));
    stepFrames(1); // the finished sequence has been let go, and with it the object
    EXPECT_TRUE(deleted);
}

TEST_F(ActionTest, ACallbackThatStopsTheNodesActionsEndsTheSequenceThere)
{
    std::vector<std::string> log;
    node->runAction(Sequence::create({CallFunc::create([&] {
                                          log.push_back("stop");
                                          // The sequence is stopped from inside its own step, so
                                          // it has to notice this before going on. The 70 frames
                                          // below are longer than the one-second move, which would
                                          // otherwise have reached (50, 50).
                                          node->stopAllActions();
                                      }),
                                      CallFunc::create([&] { log.push_back("never"); }),
                                      MoveTo::create(1, Point(50, 50))}));
    stepFrames(70);
    EXPECT_EQ(log, std::vector<std::string>{"stop"});
    EXPECT_EQ(node->getPosition(), Point(0, 0));
}

TEST_F(ActionTest, ACallbackMayDropTheLastReferenceToItsNode)
{
    bool freed = false;
    Node* parent = Node::create();
    parent->onEnter();
    RefPtr<Node> holdParent(parent);
    auto* probe = new Probe(&freed);
    parent->addChild(probe);
    // From here the parent holds the node, joined by the action once it runs. Neither reference
    // belongs to the test, so probe must not be used after the fade has ended.
    probe->dropReference();
    std::vector<std::string> log;
    // "Removed when its fade ends": the callback takes the node out, dropping the last
    // reference anyone but the running action holds.
    probe->runAction(Sequence::create({FadeOut::create(0.1f), CallFunc::create([&] {
                                           // Drops the parent's reference while the node's own
                                           // action is still being stepped. The next line reads
                                           // the node again, which is valid only because the
                                           // running action still holds it.
                                           probe->removeFromParent();
                                           log.push_back(probe->isRunning() ? "running" : "removed");
                                       })}));
    stepFrames(5);
    EXPECT_FALSE(freed);
    stepFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"removed"});
    EXPECT_TRUE(freed) << "let go once the step had finished with it";
    parent->onExit();
}

TEST_F(ActionTest, RepeatForeverCarriesLeftOverTimeIntoTheNextRound)
{
    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++rounds; })})));
    // 0.35 s holds three rounds of 0.1 s and leaves 0.05 s. If each round threw away its
    // remainder, the next 0.05 s wouldn't complete a fourth.
    stepFrames(1, 0.35f);
    EXPECT_EQ(rounds, 3);
    stepFrames(1, 0.05f);
    EXPECT_EQ(rounds, 4) << "0.05 s left over plus 0.05 s make a round";
}

TEST_F(ActionTest, ReverseTurnsTheOtherWayForever)
{
    RepeatForever* turn = RepeatForever::create(RotateBy::create(2.5f, 360));
    Node* other = Node::create();
    other->onEnter();
    node->runAction(turn);
    // The reverse is an action of its own, made from one that is already running, and the two then
    // turn separate nodes without affecting each other.
    other->runAction(turn->reverse());
    stepSeconds(1.25);
    EXPECT_NEAR(node->getRotation(), 180, 1e-2);
    EXPECT_NEAR(other->getRotation(), -180, 1e-2);
    // At 360 degrees in 2.5 s, the first 1.25 s give 180 and a further full round gives 540. The
    // angle keeps growing and isn't wrapped back at 360.
    stepSeconds(2.5);
    EXPECT_NEAR(node->getRotation(), 540, 1e-2);
    // The fixture looks after its own node only. This one carries an endless action that would go
    // on holding it, so it is taken down here.
    other->onExit();
    other->cleanup();
}

// --- Running state and pausing -----------------------------------------------------------------

TEST_F(ActionTest, ActionsAdvanceOnlyWhileTheNodeIsRunning)
{
    Node* detached = Node::create();
    RefPtr<Node> hold(detached);
    // The action is accepted before the node is entered but its time doesn't start. The later 30
    // frames move it 30 units, not 60, so the waiting frames aren't made up for.
    detached->runAction(MoveBy::create(1, Point(60, 0)));
    stepFrames(30);
    EXPECT_EQ(detached->getPosition().x, 0) << "not entered yet";
    detached->onEnter();
    stepFrames(30);
    EXPECT_NEAR(detached->getPosition().x, 30, 1e-3);
    detached->onExit();
    stepFrames(30);
    EXPECT_NEAR(detached->getPosition().x, 30, 1e-3) << "held while not running";
    detached->cleanup();
    EXPECT_EQ(detached->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AHiddenNodesActionsPauseWhenItAsksForIt)
{
    // Pausing while hidden has to be asked for. The move covers one unit per frame, so 15 frames,
    // a hidden stretch of 30 and 15 more end at 30 and not at 60.
    node->setPausedWhileHidden(true);
    node->runAction(MoveBy::create(1, Point(60, 0)));
    stepFrames(15);
    node->setVisible(false);
    stepFrames(30);
    EXPECT_NEAR(node->getPosition().x, 15, 1e-3);
    node->setVisible(true);
    stepFrames(15);
    EXPECT_NEAR(node->getPosition().x, 30, 1e-3);

    node->setVisible(false);
    node->resume(); // running an action on a hidden entity resumes it
    stepFrames(15);
    EXPECT_NEAR(node->getPosition().x, 45, 1e-3);
}

TEST_F(ActionTest, ABlinkKeepsRunningOnANodeThatDoesNotPauseWhenHidden)
{
    // Depends on the default of not pausing when hidden: the first step hides the node, and if
    // that paused its actions, the Show that brings it back would not be reached.
    node->runAction(RepeatForever::create(
        Sequence::create({Hide::create(), DelayTime::create(0.5f), Show::create(), DelayTime::create(0.5f)})));
    stepFrames(1);
    EXPECT_FALSE(node->isVisible());
    stepFrames(30);
    EXPECT_TRUE(node->isVisible());
    stepFrames(30);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, PauseHoldsActionsUntilResume)
{
    node->runAction(MoveBy::create(1, Point(60, 0)));
    node->pause();
    stepFrames(30);
    EXPECT_EQ(node->getPosition().x, 0);
    node->resume();
    stepFrames(30);
    EXPECT_NEAR(node->getPosition().x, 30, 1e-3);
}

TEST_F(ActionTest, ARunningActionKeepsItsNodeAlive)
{
    bool freed = false;
    auto* probe = new Probe(&freed);
    probe->onEnter();
    probe->runAction(MoveBy::create(0.1f, Point(1, 0)));
    // Leaves the running action as the sole holder. The node is freed when the move ends after six
    // frames, so from then on the test looks at the flag and not at the pointer.
    probe->dropReference();
    EXPECT_FALSE(freed);
    stepFrames(6);
    EXPECT_TRUE(freed);
}

TEST_F(ActionTest, ActionsByTagCanBeFoundAndStopped)
{
    // The action comes back from runAction as the same object, so its tag can be set after it has
    // started. Stopping by that tag leaves the rotation running, which reaches 45 degrees in 30
    // frames.
    Action* move = node->runAction(MoveBy::create(1, Point(60, 0)));
    move->setTag(4);
    node->runAction(RotateBy::create(1, 90));
    EXPECT_EQ(node->getActionByTag(4), move);
    node->stopActionByTag(4);
    EXPECT_EQ(node->getActionByTag(4), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(30);
    EXPECT_EQ(node->getPosition().x, 0);
    EXPECT_NEAR(node->getRotation(), 45, 1e-3);
}

} // namespace
} // namespace gfx
