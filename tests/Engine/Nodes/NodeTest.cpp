/*
 * Tests the node tree: child order and lookup, transforms, colour and visibility, the enter, exit
 * and drawing walks, and what removal does to actions and ownership. Where the order of calls
 * matters, LoggingNode objects append to one log held by the fixture, and the test compares the
 * whole sequence. Nodes from create belong to the autorelease pool at first, so tests that step
 * frames hold a RefPtr to whatever must outlive the pool's reference. The last test stands outside
 * the fixture and makes and destroys the director itself.
 */
#include "Engine/Nodes/Node.h"

#include "Engine/Actions/MoveTo.h"
#include "Engine/Nodes/ActionManager.h"
#include "EngineTest.h"
#include "RecordingRenderer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace gfx {
namespace {

using test::EngineTest;

// A node that writes its life-cycle calls, and its drawing, into a shared log.
class LoggingNode : public Node {
public:
    // The node is autoreleased, so once the pool lets go only a parent or a RefPtr keeps it alive.
    // Both pointers are borrowed: log must outlive every call that writes to it, and deleted, if
    // given, must outlive the node.
    static LoggingNode* create(std::string name, std::vector<std::string>* log, bool* deleted = nullptr)
    {
        auto* node = new LoggingNode(log, deleted);
        node->autorelease();
        node->setName(std::move(name));
        return node;
    }

    // Logs before the base call, which enters the children, so a parent's line comes before those
    // of its subtree.
    void onEnter() override
    {
        mLog->push_back(getName() + " enter");
        Node::onEnter();
    }
    // Logs after the base call, which exits the children, so a parent's line comes after those of
    // its subtree.
    void onExit() override
    {
        Node::onExit();
        mLog->push_back(getName() + " exit");
    }
    void draw(Renderer&, const AffineTransform&) override { mLog->push_back(getName()); }

private:
    LoggingNode(std::vector<std::string>* log, bool* deleted) : mLog(log), mDeleted(deleted) {}
    // Private, so a node cannot live on the stack or be deleted directly; it goes when its last
    // reference is released.
    ~LoggingNode() override
    {
        if (mDeleted != nullptr) {
            *mDeleted = true;
        }
    }

    std::vector<std::string>* mLog;
    bool* mDeleted;
};

class NodeTest : public EngineTest {
protected:
    // Gives the names in the order the parent stores its children, so a test can compare the
    // sorted order directly.
    std::vector<std::string> names(const Node* parent) const
    {
        std::vector<std::string> result;
        for (const auto& child : parent->getChildren()) {
            result.push_back(child->getName());
        }
        return result;
    }

    // The z-order is set while the node has no parent; an addChild without a z-order keeps it, and
    // one with a z-order overrides it.
    Node* named(const std::string& name, int zOrder = 0)
    {
        Node* node = Node::create();
        node->setName(name);
        node->setZOrder(zOrder);
        return node;
    }

    // GoogleTest makes a new fixture object for each test, so the log starts empty.
    std::vector<std::string> log;
};

TEST_F(NodeTest, ChildrenKeepZOrderAndArrivalAmongEquals)
{
    Node* parent = Node::create();
    parent->addChild(named("a"), 5);
    parent->addChild(named("b"), 0);
    parent->addChild(named("c"), 5);
    parent->addChild(named("d"), -1);
    parent->addChild(named("e"), 0);
    // Sorted by z-order -1, 0, 0, 5, 5; b stays before e and a before c, because they were added
    // in that order.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "b", "e", "a", "c"}));

    // A new z-order puts the child after those already there; the same z-order moves nothing.
    parent->getChildByName("b")->setZOrder(5);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "e", "a", "c", "b"}));
    parent->getChildByName("a")->setZOrder(5);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "e", "a", "c", "b"}));
    // Going from -1 to 0 puts d behind e, which already had 0, just as b went behind a and c
    // above.
    parent->reorderChild(parent->getChildByName("d"), 0);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"e", "d", "a", "c", "b"}));
}

TEST_F(NodeTest, AddChildKeepsTheChildsOwnZOrderAndTagUnlessGiven)
{
    Node* parent = Node::create();
    Node* child = named("child", 7);
    child->setTag(3);
    parent->addChild(child);
    EXPECT_EQ(child->getZOrder(), 7);
    EXPECT_EQ(parent->getChildByTag(3), child);

    Node* other = named("other");
    // The arguments are the z-order, then the tag; both replace what the node had.
    parent->addChild(other, 2, 9);
    EXPECT_EQ(other->getZOrder(), 2);
    EXPECT_EQ(parent->getChildByTag(9), other);
    EXPECT_EQ(other->getParent(), parent);
}

TEST_F(NodeTest, FindsDescendantsByNameDepthFirst)
{
    Node* root = Node::create();
    Node* branch = named("branch");
    Node* leaf = named("ok:");
    root->addChild(branch);
    branch->addChild(leaf);
    root->addChild(named("ok:"));

    // The search goes down into branch before it looks at the next child of root, so the deeper
    // node is found first.
    EXPECT_EQ(root->findDescendantByName("ok:"), leaf);
    // Looks at direct children only, so it passes over the leaf under branch and finds the last
    // child.
    EXPECT_EQ(root->getChildByName("ok:"), root->getChildren().back().get());
    EXPECT_EQ(root->findDescendantByName("missing"), nullptr);
}

// One row of the table below, filled by position, so the order of the fields matters. The anchor
// is a fraction of size, and expected is also the input of the way back, so the scales must not be
// zero.
struct TransformCase {
    const char* name;
    Point position;
    Point anchor;
    Size size;
    float scaleX, scaleY;
    float rotation;
    Point local;
    Point expected; // in the parent's space
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TransformCase; without it a failure would print the raw bytes of the row.
void PrintTo(const TransformCase& c, std::ostream* os)
{
    *os << c.name;
}

class NodeTransformTest : public NodeTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(NodeTransformTest, MapsLocalPointsIntoTheParentAndBack)
{
    const TransformCase& c = GetParam();
    Node* node = Node::create();
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setContentSize(c.size);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);

    const Point mapped = node->getNodeToParentTransform().apply(c.local);
    EXPECT_NEAR(mapped.x, c.expected.x, 1e-3);
    EXPECT_NEAR(mapped.y, c.expected.y, 1e-3);
    // Starts from the expected point, not the mapped one, so that matching errors in the two
    // directions cannot cancel out.
    const Point back = node->getParentToNodeTransform().apply(c.expected);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
}

// The anchor point lands on the position, and scaling and turning happen about it.
// ScaleAboutAnchor: (40, 30) is (20, 15) from the anchor point, doubled (40, 30), plus (100, 100)
// gives (140, 130). RotationThenScale: (1, 1) is scaled to (2, 3) first, then the clockwise
// quarter turn takes (x, y) to (y, -x), giving (3, -2); the other order would give (2, -3). The
// last argument names each test after its row, so the names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransformTest,
    ::testing::Values(
        TransformCase{"Translation", {10, 20}, {0, 0}, {40, 30}, 1, 1, 0, {5, 5}, {15, 25}},
        TransformCase{"AnchorAtCentre", {100, 100}, {0.5f, 0.5f}, {40, 30}, 1, 1, 0, {0, 0}, {80, 85}},
        TransformCase{"AnchorBottomCentre", {100, 100}, {0.5f, 0}, {40, 30}, 1, 1, 0, {20, 0}, {100, 100}},
        TransformCase{"ScaleAboutAnchor", {100, 100}, {0.5f, 0.5f}, {40, 30}, 2, 2, 0, {40, 30}, {140, 130}},
        TransformCase{"ScaleXAndYApart", {0, 0}, {0, 0}, {10, 10}, 4.5f, 1, 0, {10, 10}, {45, 10}},
        TransformCase{"RotationIsClockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {10, 0}, {0, -10}},
        TransformCase{"RotationAboutAnchor", {50, 50}, {0.5f, 0.5f}, {20, 20}, 1, 1, 90, {20, 10}, {50, 40}},
        TransformCase{"RotationThenScale", {0, 0}, {0, 0}, {10, 10}, 2, 3, 90, {1, 1}, {3, -2}},
        TransformCase{"HalfTurn", {0, 0}, {0.5f, 0.5f}, {10, 10}, 1, 1, 180, {10, 10}, {-5, -5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, WorldTransformGoesUpToTheTopmostAncestor)
{
    Node* root = Node::create(); // not a scene, and never entered
    root->setPosition(32, 0);
    Node* panel = Node::create();
    panel->setPosition(100, 200);
    panel->setScale(2);
    root->addChild(panel);
    Node* button = Node::create();
    button->setContentSize(Size(20, 10));
    button->setAnchorPoint(Point(0.5f, 0.5f));
    button->setPosition(10, 10);
    panel->addChild(button);

    // The anchor puts the button's corner at (10 - 10, 10 - 5) = (0, 5) in the panel; doubled that
    // is (0, 10), and adding (100, 200) and (32, 0) gives (132, 210).
    EXPECT_EQ(button->convertToWorldSpace(Point(0, 0)), Point(32 + 100 + 0, 200 + 10));
    const Rect world = button->getWorldBoundingBox();
    EXPECT_EQ(world, Rect(132, 210, 40, 20));
    EXPECT_TRUE(button->containsWorldPoint(world.getCenter()));
    EXPECT_FALSE(button->containsWorldPoint(Point(world.getMaxX() + 1, world.getMinY())));
    // The way back: (152, 220) is (20, 10) from the button's corner, halved by the panel's scale
    // to (10, 5), the middle of the button.
    EXPECT_EQ(button->convertToNodeSpace(Point(152, 220)), Point(10, 5));

    // A scale of 0 leaves a transform without an inverse, so the point cannot simply be mapped
    // back into the button. The box measured before the change still supplies the point.
    button->setScale(0);
    EXPECT_FALSE(button->containsWorldPoint(world.getCenter())) << "a node scaled to nothing covers nothing";
}

TEST_F(NodeTest, OpacityAndColourPassToChildrenOnlyWhenAsked)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 0});
    child->setOpacity(200);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);

    // The switches are set on the parent and reach a child added before them.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Integer arithmetic: 25600 / 255 gives 100. The white child, multiplied by the parent's red,
    // shows red.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(child->getOpacity(), 200) << "the child's own value is untouched";
}

TEST_F(NodeTest, VisibilityOfAncestorsHidesTheSubtree)
{
    Node* root = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    EXPECT_TRUE(leaf->isVisibleInTree());
    middle->setVisible(false);
    // isVisible tells only the node's own flag; isVisibleInTree also asks the ancestors.
    EXPECT_TRUE(leaf->isVisible());
    EXPECT_FALSE(leaf->isVisibleInTree());
}

TEST_F(NodeTest, VisitDrawsNegativeZBeforeTheParentAndSkipsHiddenSubtrees)
{
    Node* root = LoggingNode::create("root", &log);
    root->addChild(LoggingNode::create("front", &log), 1);
    root->addChild(LoggingNode::create("back", &log), -1);
    root->addChild(LoggingNode::create("middle", &log), 0);
    Node* hidden = LoggingNode::create("hidden", &log);
    hidden->addChild(LoggingNode::create("under hidden", &log));
    hidden->setVisible(false);
    // At z-order 2 it would be drawn last, so its name, or that of its child, would show at the
    // end of the log.
    root->addChild(hidden, 2);

    test::RecordingRenderer renderer;
    root->visit(renderer, AffineTransform::identity());
    // A child with z-order 0 counts as in front of its parent: only the negative one is drawn
    // before it.
    EXPECT_EQ(log, (std::vector<std::string>{"back", "root", "middle", "front"}));
}

TEST_F(NodeTest, VisitUsesTheTransformTheCallerGives)
{
    // The game draws its entities itself, under its own transform stack.
    class Probe : public Node {
    public:
        // Keeps the place where the node's own origin lands under the transform that visit passes
        // on.
        void draw(Renderer&, const AffineTransform& transform) override { origin = transform.apply(Point()); }
        Point origin;
    };
    // The probe is not autoreleased, so the pointer takes over the reference that new made and
    // frees the probe at the end of the test.
    RefPtr<Probe> probe = RefPtr<Probe>::adopt(new Probe());
    probe->setPosition(5, 6);
    test::RecordingRenderer renderer;
    probe->visit(renderer, AffineTransform::translation(100, 200));
    EXPECT_EQ(probe->origin, Point(105, 206));
}

TEST_F(NodeTest, EnterAndExitReachTheSubtreeAndChildrenAddedToARunningNode)
{
    Node* root = LoggingNode::create("root", &log);
    Node* child = LoggingNode::create("child", &log);
    root->addChild(child);
    // No scene runs this tree, so the test enters and exits it by hand.
    root->onEnter();
    EXPECT_TRUE(child->isRunning());

    // The parent is already running, so the new child is entered at once, within addChild.
    root->addChild(LoggingNode::create("late", &log));
    root->onExit();
    EXPECT_EQ(log, (std::vector<std::string>{"root enter", "child enter", "late enter", "child exit", "late exit",
                                             "root exit"}));
    EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, RemovingAChildExitsItAndCleanupDecidesWhetherItsActionsStop)
{
    Node* root = Node::create();
    // Stepping frames empties the autorelease pool, and this root has no parent to keep it.
    RefPtr<Node> holdRoot(root);
    root->onEnter();
    Node* kept = Node::create();
    Node* cleaned = Node::create();
    root->addChild(kept);
    root->addChild(cleaned);
    kept->runAction(MoveTo::create(1, Point(10, 0)));
    cleaned->runAction(MoveTo::create(1, Point(10, 0)));
    // Removal drops the parent's reference, so the test needs its own before the pool lets go.
    RefPtr<Node> holdKept(kept);
    RefPtr<Node> holdCleaned(cleaned);

    root->removeChild(kept, false);
    root->removeChild(cleaned, true);
    EXPECT_FALSE(kept->isRunning());
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u) << "held, not stopped";
    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);

    root->addChild(kept); // back in a running tree: the held move goes on
    stepFrames(30);
    // Thirty frames are half of the one-second move, so x is 5 of 10; the time spent outside the
    // tree did not count.
    EXPECT_NEAR(kept->getPosition().x, 5, 1e-3);
    EXPECT_EQ(cleaned->getPosition().x, 0);
    // The move on kept is only half done, so the test takes the tree out of its running state and
    // cleans it up itself.
    root->onExit();
    root->cleanup();
}

TEST_F(NodeTest, TheParentsReferenceIsDroppedOnRemoval)
{
    bool deleted = false;
    Node* root = Node::create();
    RefPtr<Node> holdRoot(root);
    root->addChild(LoggingNode::create("child", &log, &deleted));
    stepFrames(1); // the autorelease pool lets go of the creation reference
    // The parent's reference is now the only one left, so the removal below must delete the child.
    EXPECT_FALSE(deleted);
    root->removeAllChildren();
    EXPECT_TRUE(deleted);
}

// Nodes reach the director only through their runtime; one kept past the director (the game
// frees some entities after the last frame) must still find a runtime, as the director did when
// it was made on first use.
TEST(NodeRuntimeTest, ANodeUsedAfterTheDirectorWentMakesTheNextDirector)
{
    Director::getInstance();
    // This reference keeps the node alive after the director has gone.
    const RefPtr<Node> node(Node::create());
    Director::destroyInstance();

    // No director exists here, so this call is the first that needs a runtime again.
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->runAction(MoveTo::create(1, Point(10, 0)));
    // Counted by the new director's own action manager, which shows that the node's action went
    // there and not to a leftover of the old one.
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(node.get()), 1u);
    // Leaves no director behind for later tests; the node itself is released only after this, at
    // the end of the scope.
    Director::destroyInstance();
}

} // namespace
} // namespace gfx
