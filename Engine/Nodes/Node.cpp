/*
 * Keeps a tree of nodes and turns it into transforms, tints, activity and draw calls. Position,
 * scale, colour and the like are stored as local values; world transforms and displayed colours
 * are worked out on each query by walking the parent links, so there is no cached result to
 * invalidate. Actions and updates live in the runtime's action manager and scheduler, and a change
 * of the running or paused flag is passed on to both through applyActivity. Enter, exit and
 * clean-up walk a copy of the child list, because those calls may change the list itself.
 */
#include "Engine/Nodes/Node.h"

#include "Engine/Base/Scheduler.h"
#include "Engine/Nodes/Action.h"
#include "Engine/Nodes/ActionManager.h"
#include "Engine/Nodes/NodeRuntime.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace gfx {

namespace {

std::uint8_t multiplyChannel(std::uint8_t own, std::uint8_t inherited)
{
    // The product is computed as int, so it cannot overflow the byte. 255 leaves the other channel
    // unchanged and fractions are cut off: 128 by 128 gives 16384 / 255 = 64.
    return static_cast<std::uint8_t>(own * inherited / 255);
}

} // namespace

Node* Node::create()
{
    auto* node = new Node();
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node()
{
    // A child that someone else still references outlives this node, so its borrowed parent
    // pointer must not be left dangling.
    for (const RefPtr<Node>& child : mChildren) {
        child->mParent = nullptr;
    }
}

// --- Tree ------------------------------------------------------------------------------------

void Node::addChild(Node* child)
{
    // Both short forms end in the three-argument one, the only virtual form, so a subclass that
    // overrides it sees these calls too.
    addChild(child, child->mZOrder, child->mTag);
}

void Node::addChild(Node* child, int zOrder)
{
    addChild(child, zOrder, child->mTag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    assert(child != nullptr && child != this && "a node cannot be its own child");
    assert(child->mParent == nullptr && "the child already has a parent");
    // With NDEBUG set the assertions above vanish; the same conditions then make the call do
    // nothing.
    if (child == nullptr || child == this || child->mParent != nullptr) {
        return;
    }
    child->mTag = tag;
    insertChild(child, zOrder);
    child->mParent = this;
    // The child enters only once it is in the list and knows its parent, so its onEnter can
    // already reach both parent and siblings.
    if (mRunning) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child, int zOrder)
{
    child->mZOrder = zOrder;
    // Finds the first sibling with a greater z-order, so equal ones keep their order of arrival:
    // adding 0 to -1, 0, 0, 5 inserts before the 5. The binary search relies on the list being
    // sorted, which is why mZOrder of an attached child must change only through reorderChild.
    auto position = std::upper_bound(mChildren.begin(), mChildren.end(), zOrder,
                                     [](int z, const RefPtr<Node>& sibling) { return z < sibling->mZOrder; });
    mChildren.insert(position, RefPtr<Node>(child));
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child != nullptr && child->mParent == this) {
        detachChild(child, cleanup);
    }
}

void Node::detachChild(Node* child, bool cleanup)
{
    // The list may hold the last reference. This one keeps the child alive through its callbacks
    // and the erase, until mParent has been cleared.
    RefPtr<Node> kept(child);
    // Exit and clean-up run while the child is still linked, so overrides can still use getParent.
    if (child->mRunning) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // Looked up again: the child's exit may have changed the children.
    auto it = std::find(mChildren.begin(), mChildren.end(), kept);
    if (it != mChildren.end()) {
        mChildren.erase(it);
    }
    child->mParent = nullptr;
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    // Emptying the member first means the callbacks below see a node without these children, and
    // the local references keep each child alive until it is unlinked. A moved-from vector has no
    // guaranteed content, hence the explicit clear.
    std::vector<RefPtr<Node>> children = std::move(mChildren);
    mChildren.clear();
    for (const RefPtr<Node>& child : children) {
        if (child->mRunning) {
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        child->mParent = nullptr;
    }
}

void Node::removeFromParent(bool cleanup)
{
    if (mParent != nullptr) {
        mParent->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int zOrder)
{
    // A child already at this z-order returns here and keeps its place among its equals.
    if (child == nullptr || child->mParent != this || child->mZOrder == zOrder) {
        return;
    }
    // Keeps the child alive between the erase and the insert. It stays attached and running, so no
    // exit or enter is called.
    RefPtr<Node> kept(child);
    mChildren.erase(std::find(mChildren.begin(), mChildren.end(), kept));
    insertChild(child, zOrder);
}

Node* Node::getChildByTag(int tag) const
{
    auto it = std::find_if(mChildren.begin(), mChildren.end(),
                           [tag](const RefPtr<Node>& child) { return child->mTag == tag; });
    return it == mChildren.end() ? nullptr : it->get();
}

Node* Node::getChildByName(const std::string& name) const
{
    auto it = std::find_if(mChildren.begin(), mChildren.end(),
                           [&name](const RefPtr<Node>& child) { return child->mName == name; });
    return it == mChildren.end() ? nullptr : it->get();
}

Node* Node::findDescendantByName(const std::string& name) const
{
    for (const RefPtr<Node>& child : mChildren) {
        if (child->mName == name) {
            return child.get();
        }
        if (Node* found = child->findDescendantByName(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::setZOrder(int zOrder)
{
    // An attached child has to be moved within the parent's sorted list. Without a parent the
    // value is just stored, and addChild without a z-order picks it up later.
    if (mParent != nullptr) {
        mParent->reorderChild(this, zOrder);
    } else {
        mZOrder = zOrder;
    }
}

// --- Geometry ----------------------------------------------------------------------------------

void Node::setPosition(const Point& position)
{
    mPosition = position;
}

void Node::setAnchorPoint(const Point& anchor)
{
    mAnchorPoint = anchor;
}

Point Node::getAnchorPointInPoints() const
{
    return {mAnchorPoint.x * mContentSize.width, mAnchorPoint.y * mContentSize.height};
}

void Node::setContentSize(const Size& size)
{
    mContentSize = size;
}

void Node::setScale(float scaleX, float scaleY)
{
    mScaleX = scaleX;
    mScaleY = scaleY;
}

void Node::setRotation(float degrees)
{
    mRotation = degrees;
}

// --- Transforms --------------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const
{
    const double radians = double(mRotation) * std::numbers::pi / 180;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    // Clockwise with y up: (1, 0) turns towards (0, -1).
    AffineTransform t;
    t.a = cosine * mScaleX;
    t.b = -sine * mScaleX;
    t.c = sine * mScaleY;
    t.d = cosine * mScaleY;
    const Point anchor = getAnchorPointInPoints();
    // Solves for the shift that puts the anchor exactly on the position. Unrotated, with scale 2,
    // size 100 x 50, anchor (0.5, 0.5) and position (200, 100), the anchor is at (50, 25), so tx =
    // 200 - 100 = 100 and ty = 100 - 50 = 50.
    t.tx = mPosition.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = mPosition.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const
{
    return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    for (const Node* ancestor = mParent; ancestor != nullptr; ancestor = ancestor->mParent) {
        // Each ancestor goes on the outside, so a local point passes through this node's transform
        // first and the topmost ancestor's last.
        t = ancestor->getNodeToParentTransform().concat(t);
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().inverse();
}

Point Node::convertToNodeSpace(const Point& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().applyToRect(Rect(Point(), mContentSize));
}

Rect Node::getWorldBoundingBox() const
{
    return getNodeToWorldTransform().applyToRect(Rect(Point(), mContentSize));
}

bool Node::containsWorldPoint(const Point& worldPoint) const
{
    const AffineTransform toWorld = getNodeToWorldTransform();
    // This is the determinant; at zero the transform has no inverse. A scale of 0 on just one
    // axis, here or in an ancestor, is enough to cause it.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) {
        return false; // scaled to nothing: it covers no area
    }
    // Testing in local space hits a rotated node on its real rectangle, not on the larger
    // axis-aligned bounds that getWorldBoundingBox gives.
    return Rect(Point(), mContentSize).containsPoint(toWorld.inverse().apply(worldPoint));
}

// --- Look ----------------------------------------------------------------------------------------

void Node::setVisible(bool visible)
{
    mVisible = visible;
    // Uses the same flag as pause and resume, so showing such a node also ends a pause made by
    // calling pause.
    if (mPausedWhileHidden) {
        mPaused = !visible;
        applyActivity();
    }
}

bool Node::isVisibleInTree() const
{
    for (const Node* node = this; node != nullptr; node = node->mParent) {
        if (!node->mVisible) {
            return false;
        }
    }
    return true;
}

void Node::setColor(const Color3B& color)
{
    mColor = color;
}

void Node::setOpacity(std::uint8_t opacity)
{
    mOpacity = opacity;
}

Color3B Node::getDisplayedColor() const
{
    // The parent's switch decides, not this node's own. The recursion climbs until it meets a
    // parent that does not cascade, or the root.
    if (mParent == nullptr || !mParent->mCascadeColor) {
        return mColor;
    }
    const Color3B inherited = mParent->getDisplayedColor();
    return {multiplyChannel(mColor.r, inherited.r), multiplyChannel(mColor.g, inherited.g),
            multiplyChannel(mColor.b, inherited.b)};
}

std::uint8_t Node::getDisplayedOpacity() const
{
    if (mParent == nullptr || !mParent->mCascadeOpacity) {
        return mOpacity;
    }
    // An own opacity of 200 under a cascading parent displayed at 128 gives 25600 / 255 = 100.
    return multiplyChannel(mOpacity, mParent->getDisplayedOpacity());
}

// --- Life cycle ----------------------------------------------------------------------------------

void Node::onEnter()
{
    // Set before the children are entered, so a child added by one of their callbacks enters at
    // once through addChild.
    mRunning = true;
    applyActivity();
    // A copy: entering a child may add or remove children.
    const std::vector<RefPtr<Node>> children = mChildren;
    for (const RefPtr<Node>& child : children) {
        // Since the copy was taken, a child may have been removed, or removed and added again and
        // so already entered.
        if (child->mParent == this && !child->mRunning) {
            child->onEnter();
        }
    }
}

void Node::onExit()
{
    // Children leave first, so while their onExit runs this node still counts as running.
    const std::vector<RefPtr<Node>> children = mChildren;
    for (const RefPtr<Node>& child : children) {
        if (child->mParent == this && child->mRunning) {
            child->onExit();
        }
    }
    mRunning = false;
    applyActivity();
}

void Node::cleanup()
{
    RefPtr<Node> kept(this); // the action manager may hold the last reference
    stopAllActions();
    unscheduleUpdate();
    // Clean-up leaves the tree and the running flag as they are; it only drops actions and
    // updates, going down through the children.
    const std::vector<RefPtr<Node>> children = mChildren;
    for (const RefPtr<Node>& child : children) {
        child->cleanup();
    }
}

// --- Actions and per-frame update ----------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (action != nullptr) {
        // On a node that is not active the action is added paused, so one started before the node
        // enters waits until applyActivity resumes the target.
        NodeRuntime::current().nodeActions().addAction(action, this, !isActive());
    }
    return action;
}

void Node::stopAllActions()
{
    NodeRuntime::current().nodeActions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    // The target check keeps a node from stopping an action that runs on another one.
    if (action != nullptr && action->getTarget() == this) {
        NodeRuntime::current().nodeActions().removeAction(action);
    }
}

void Node::stopActionByTag(int tag)
{
    NodeRuntime::current().nodeActions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return NodeRuntime::current().nodeActions().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return NodeRuntime::current().nodeActions().getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate()
{
    NodeRuntime::current().nodeScheduler().scheduleUpdate(this, !isActive());
}

void Node::unscheduleUpdate()
{
    NodeRuntime::current().nodeScheduler().unscheduleUpdate(this);
}

void Node::update(float)
{
}

void Node::pause()
{
    mPaused = true;
    applyActivity();
}

void Node::resume()
{
    mPaused = false;
    applyActivity();
}

void Node::applyActivity()
{
    // Callers change their flag first, because isActive reads both: a node paused before it enters
    // stays held through onEnter until resume is called.
    NodeRuntime& runtime = NodeRuntime::current();
    if (isActive()) {
        runtime.nodeActions().resumeTarget(this);
        runtime.nodeScheduler().resumeTarget(this);
    } else {
        runtime.nodeActions().pauseTarget(this);
        runtime.nodeScheduler().pauseTarget(this);
    }
}

// --- Drawing -------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform)
{
    // Hiding cuts off the whole subtree's drawing but, unless mPausedWhileHidden is set, not its
    // actions or updates.
    if (!mVisible) {
        return;
    }
    const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
    // One index serves both loops and depends on the sorted list: with z-orders -2, -1, 0, 3 the
    // first loop draws two children, then the node draws itself, then the second loop goes on from
    // 0.
    std::size_t i = 0;
    for (; i < mChildren.size() && mChildren[i]->mZOrder < 0; ++i) {
        mChildren[i]->visit(renderer, transform);
    }
    draw(renderer, transform);
    for (; i < mChildren.size(); ++i) {
        mChildren[i]->visit(renderer, transform);
    }
}

void Node::draw(Renderer&, const AffineTransform&)
{
}

} // namespace gfx
